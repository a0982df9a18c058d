# Writes sw.js for the files of a finished build, versioned by their content:
# cmake -DDIR=<build dir> -DTEMPLATE=<sw.js.in> -DFILES="a;b;c" -P write-service-worker.cmake
set(digest "")
set(list "")
foreach(f IN LISTS FILES)
  file(SHA256 "${DIR}/${f}" h)
  string(APPEND digest "${h}")
  string(APPEND list "'${f}', ")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING "${version}" 0 16 MAZERALLY_WEB_VERSION)
string(REGEX REPLACE ", $" "" MAZERALLY_WEB_FILES "${list}")
configure_file("${TEMPLATE}" "${DIR}/sw.js" @ONLY)
