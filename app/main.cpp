#include <cstdio>

int main() {
    std::puts("Quorvel: the board window is not built yet.");
    return 0;
}
