# quorvel_forbid_includes(<rule> <regex> <file>...): a configure error naming the file
# and the line when one of the files includes a header whose name matches <regex>.
# The layers below the game keep their toolkits to themselves this way; the build
# also withholds the toolkits' include paths, so an include that slips past this
# check still fails to compile.
function(quorvel_forbid_includes rule regex)
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} found REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${regex})")
    if(found)
      message(FATAL_ERROR "${rule}: ${file}: ${found}")
    endif()
  endforeach()
endfunction()
