# One place for the options every target of the project gets.
function(project_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(SANITIZE)
    # A finding of the undefined-behaviour checks ends the program as the address checks
    # do, so that no test passes over one.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(FUZZ)
    # Coverage for libFuzzer in every target; only the fuzz targets link its driver.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                           -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(SANITIZE_THREADS)
    target_compile_options(${target} PRIVATE -fsanitize=thread)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# The two programs are started for every file a script converts or lists: with
# STATIC_RUNTIME (the default) the C++ runtime is linked into them, so that a start neither
# loads it nor resolves its thousands of symbols, one to two milliseconds of every run. A
# packager whose programs must take the system's runtime and its updates turns it off. The
# sanitizers bring their own allocation functions, which a linked-in runtime would stand in
# front of.
function(program_options target)
  project_options(${target})
  if(STATIC_RUNTIME AND NOT SANITIZE AND NOT FUZZ AND NOT SANITIZE_THREADS)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
