# The README of an installed copy: its commands name the installed programs as the shell
# finds them on its PATH, and its manual pages as man finds them, where the source tree's
# name the build folder's programs and the man folder's pages. Included by the install
# step with README_SOURCE, README_TARGET and INSTALLED_PREFIX set.
file(READ "${README_SOURCE}" text)
foreach(program converter/sliceup lister/gridlog printout/lptpdf)
  get_filename_component(name ${program} NAME)
  string(REPLACE "../build/${program}" "${name}" text "${text}")
  string(REPLACE "build/${program}" "${name}" text "${text}")
  string(REPLACE "man ./man/${name}.1" "man ${name}" text "${text}")
endforeach()
set(note "This copy of the README was installed with the programs in `${INSTALLED_PREFIX}`: its
commands name them as the shell finds them, with `${INSTALLED_PREFIX}/bin` on its `PATH`. Those
that start a program on the demo drives run in a folder that holds a copy of the demo,
made with `cp -r ${INSTALLED_PREFIX}/${DOC_FOLDER}/demo .`; the commands that set up, build
and test are for the source tree.
")
string(REGEX REPLACE "^(# [^\n]*\n\n)" "\\1${note}\n" text "${text}")
message(STATUS "Installing: ${README_TARGET}")
file(WRITE "${README_TARGET}" "${text}")
