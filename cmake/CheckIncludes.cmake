# Reads the #include lines of one target's files and fails when one crosses the levels (see
# IncludeLevels.cmake). Run as cmake -DCONFIG=<file> -P CheckIncludes.cmake, where the file
# sets ROOT (the project's folder), TARGET, FOLDER (the target's folder), ALLOWED (the
# folders it may include from, and the single headers of folders it may include only
# some of), PURE (no OS or thread headers), NO_THREADS (no thread headers) and FILES.
cmake_minimum_required(VERSION 3.20)
include(${CONFIG})

# What a level without threads may not include.
set(threadHeaders barrier condition_variable future latch mutex semaphore shared_mutex
    stop_token thread pthread.h)
# What a level without the host may not include: threads, clocks, signals, files and
# terminals.
set(hostHeaders ${threadHeaders} atomic chrono csignal ctime filesystem fstream time.h
    signal.h unistd.h fcntl.h poll.h dirent.h termios.h curses.h ncurses.h term.h)

set(faults "")
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH shown ${ROOT} ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" path "${line}")
    if(path MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND faults "${shown}: \"${path}\" leaves its folder: name a header from the project's root")
      continue()
    endif()
    string(REGEX MATCH "^[^/]*" top "${path}")
    if(NOT path STREQUAL top AND IS_DIRECTORY ${ROOT}/${top})
      get_filename_component(folder ${path} DIRECTORY)
      if(NOT folder IN_LIST ALLOWED AND NOT path IN_LIST ALLOWED)
        string(REPLACE ";" ", " may "${ALLOWED}")
        set(some ${ALLOWED})
        list(FILTER some INCLUDE REGEX "^${folder}/")
        if(some)
          list(APPEND faults "${shown}: \"${path}\": ${TARGET} does not link the part of ${folder} that has it (it may include ${may})")
        else()
          list(APPEND faults "${shown}: \"${path}\": ${TARGET} does not link ${folder} (it may include ${may})")
        endif()
      endif()
    elseif(PURE)
      if(path IN_LIST hostHeaders OR path MATCHES "^(sys|linux|cairo)/")
        list(APPEND faults "${shown}: <${path}>: ${TARGET} is a level without the host (no OS, no threads)")
      endif()
    elseif(NO_THREADS)
      if(path IN_LIST threadHeaders)
        list(APPEND faults "${shown}: <${path}>: ${TARGET} is a level without threads")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that cross the levels (docs/ARCHITECTURE.md):\n  ${text}")
endif()
