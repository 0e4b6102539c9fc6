# How our own code is compiled. Included after the dependencies, which keep their own flags.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
  -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these two inside its own std::string and std::variant.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(XELVARIS_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # The host calls every procedure through one signature.
    list(APPEND sanitizers -fno-sanitize=function)
  endif()
  add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# Every .cpp file of the given folders.
function(glob_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# A library that Excel, or the simulated host, loads as an add-in.
function(add_xll target name)
  add_library(${target} MODULE ${ARGN})
  target_link_libraries(${target} PRIVATE excel_api)
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  if(WIN32)
    set_target_properties(${target} PROPERTIES SUFFIX .xll)
  endif()
endfunction()
