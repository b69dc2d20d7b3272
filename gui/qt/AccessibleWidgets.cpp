/*
 * Supplies Qt accessibility interfaces for the program's widgets through a factory that Qt
 * consults only when an assistive technology asks about a widget. DescribeWidget records a
 * widget's Accessibility description in a shared table keyed by widget pointer, and the entry is
 * dropped when the widget is destroyed. The factory turns a CellGridWidget into the grid
 * interface, a described widget into a ControlAccessible, and a WindowWidget into a
 * WindowAccessible. The window interface recomputes its children on every question, using the same
 * table to decide which child widgets count. InstallAccessibilityFactory does nothing until the
 * application object exists, so it can be called again later.
 */
#include "gui/qt/AccessibleWidgets.h"

#include "gui/Accessibility.h"
#include "gui/CellGrid.h"
#include "gui/EventDispatch.h"
#include "gui/qt/AccessibleGrid.h"
#include "gui/qt/CellGridWidget.h"
#include "gui/qt/WindowWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gui {
namespace {

// A function-local static, so the table exists the first time DescribeWidget or the factory
// reaches it, whatever the order of static initialisation. It holds pointers only; the
// descriptions belong to the caller.
QHash<const QObject*, const Accessibility*>& described() {
    static QHash<const QObject*, const Accessibility*> table;
    return table;
}

// AT-SPI's name of a button's action, as other toolkits spell it; Qt's own is "Press".
const QString kPress = QStringLiteral("press");

// A window: only what a listener can use, top to bottom and left to right.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // The list is rebuilt on every call, and child and indexOfChild rebuild it too. An index stays
    // meaningful only while no child moves, hides or appears between two calls.
    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto list = parts();
        if (index < 0 || index >= static_cast<int>(list.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(list[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto list = parts();
        // A null child searches for nullptr, which parts never holds, so the answer is -1.
        const auto at = std::find(list.begin(), list.end(), child ? child->object() : nullptr);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    }
    // The focus widget may be any descendant, not only one of parts. Its own focus child is
    // preferred, so a focused grid reports its focused cell rather than the grid itself.
    QAccessibleInterface* focusChild() const override {
        QWidget* focused = widget()->focusWidget();
        if (!focused) {
            return nullptr;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
        if (QAccessibleInterface* inner = iface ? iface->focusChild() : nullptr) {
            return inner;
        }
        return iface;
    }

private:
    // Only direct children count. Separate windows and hidden widgets are skipped. A child is kept
    // when it is described, is a grid, or is a label. The sort is by top edge, then left edge: a
    // label at (10,40), a button at (200,10) and a grid at (0,40) come out as button, grid, label.
    // stable_sort keeps equal positions in child order.
    std::vector<QWidget*> parts() const {
        std::vector<QWidget*> list;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || w->isHidden()) {
                continue;
            }
            if (described().contains(w) || dynamic_cast<CellGridWidget*>(w) || qobject_cast<QLabel*>(w)) {
                list.push_back(w);
            }
        }
        std::stable_sort(list.begin(), list.end(), [](const QWidget* a, const QWidget* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        return list;
    }
};

// A described control: a push button or a slider. What lies inside it (a caption, a
// knob) is part of it, not a child of its own.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role is Slider for a slider description and Button otherwise. Only a reference to the
    // description is kept, so it must live as long as this interface.
    ControlAccessible(QWidget* widget, const Accessibility& description)
        : QAccessibleWidget(widget, description.role == Accessibility::Role::Slider ? QAccessible::Slider
                                                                                    : QAccessible::Button),
          m_description(description) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QString::fromStdString(m_description.name);
        }
        return QAccessibleWidget::text(t);
    }
    // The widget is focusable unless its policy is NoFocus. It counts as disabled when the widget
    // is disabled or the description is not sensitive.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = widget()->focusPolicy() != Qt::NoFocus;
        s.focused = widget()->hasFocus();
        s.disabled = s.disabled || !m_description.sensitive;
        return s;
    }
    // Only sliders expose the value interface, so a button never reports a value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && isSlider()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A button offers "press", and a slider offers increase and decrease. Either one also offers
    // setFocus when its widget can take focus.
    QStringList actionNames() const override {
        QStringList names;
        if (!isSlider()) {
            names << kPress;
        } else {
            names << increaseAction() << decreaseAction();
        }
        if (widget()->focusPolicy() != Qt::NoFocus) {
            names << setFocusAction();
        }
        return names;
    }
    void doAction(const QString& name) override {
        // Both the AT-SPI spelling and Qt's own press name are accepted. Nothing happens when the
        // description has no press callback.
        if ((name == kPress || name == pressAction()) && !isSlider() && m_description.press) {
            Dispatch("press", [&] { m_description.press(); });
        } else if ((name == increaseAction() || name == decreaseAction()) && isSlider()) {
            // The value moves one unit at a time. At the maximum, an increase is clamped back to
            // the same value, and a change event is still sent.
            const std::int64_t step = name == increaseAction() ? 1 : -1;
            setValue(current() + step);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QVariant currentValue() const override { return QVariant(static_cast<double>(current())); }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // Non-numbers, NaN and infinities are ignored. Clamping to ±1e9 before llround keeps the
        // result within int64. For example, 3.6 becomes 4, and setValue then clamps it to the
        // description's range.
        if (ok && std::isfinite(v)) {
            setValue(static_cast<std::int64_t>(std::llround(std::clamp(v, -1e9, 1e9))));
        }
    }
    QVariant maximumValue() const override { return QVariant(static_cast<double>(m_description.maximum)); }
    QVariant minimumValue() const override { return QVariant(static_cast<double>(m_description.minimum)); }
    QVariant minimumStepSize() const override { return QVariant(1.0); }

private:
    bool isSlider() const { return m_description.role == Accessibility::Role::Slider; }
    // Without a value callback, the value reads as 0.
    std::int64_t current() const {
        return m_description.value ? Dispatch("value", [&] { return m_description.value(); }) : 0;
    }
    // Without a setValue callback, nothing is set and no event is sent. The event carries the
    // value read back through current(), not the value requested. With a range of 0 to 10, a
    // request of 15 sets 10 and reports whatever value() then returns.
    void setValue(std::int64_t v) {
        if (m_description.setValue) {
            v = std::clamp(v, m_description.minimum, m_description.maximum);
            Dispatch("setValue", [&] { m_description.setValue(v); });
            QAccessibleValueChangeEvent event(widget(), QVariant(static_cast<double>(current())));
            QAccessible::updateAccessibility(&event);
        }
    }

    const Accessibility& m_description;
};

// The class name is ignored and the widget's type decides. Grids are checked first, then the
// table, then windows, so a described WindowWidget becomes a control. nullptr leaves the widget to
// Qt's other factories.
QAccessibleInterface* factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    if (auto* grid = dynamic_cast<CellGridWidget*>(widget)) {
        return NewGridAccessible(grid);
    }
    if (const auto found = described().constFind(widget); found != described().constEnd()) {
        return new ControlAccessible(widget, **found);
    }
    if (dynamic_cast<WindowWidget*>(widget)) {
        return new WindowAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallAccessibilityFactory() {
    static bool installed = false;
    // The flag is set only after a real install. A call made before the application object exists
    // changes nothing, so a later call still installs the factory.
    if (!installed && QCoreApplication::instance()) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

// A second description for the same widget replaces the first. Removing the entry on destroyed
// keeps the table free of dead widget keys, and the lambda uses the captured pointer only as that
// key.
void DescribeWidget(QWidget* widget, const Accessibility& description) {
    described().insert(widget, &description);
    QObject::connect(widget, &QObject::destroyed, [widget] { described().remove(widget); });
}

} // namespace gui
