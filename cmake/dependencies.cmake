# PCRE and NTL, as the targets pcre and ntl. The scripts unpack Debian's sources of both here.
set(XELVARIS_SOURCES ${PROJECT_SOURCE_DIR}/build/sources CACHE PATH "Holds pcre3/ and ntl/")

# Debian's binary PCRE recurses on the stack, so a deep pattern would take Excel down. Ours keeps
# its frames on the heap, and no more of them than fit in 64 MB.
block()
  set(CMAKE_POLICY_DEFAULT_CMP0063 NEW)
  set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
  set(CMAKE_POLICY_DEFAULT_CMP0126 NEW)
  set(CMAKE_WARN_DEPRECATED OFF CACHE BOOL "")
  set(PCRE_NO_RECURSE ON)
  set(PCRE_MATCH_LIMIT 10000000)
  set(PCRE_MATCH_LIMIT_RECURSION 100000)
  set(PCRE_SUPPORT_UTF OFF)
  set(PCRE_BUILD_PCRECPP OFF)
  set(PCRE_BUILD_PCREGREP OFF)
  set(PCRE_BUILD_TESTS OFF)
  set(PCRE_SHOW_REPORT OFF)
  add_subdirectory(${XELVARIS_SOURCES}/pcre3 pcre EXCLUDE_FROM_ALL)
endblock()
target_compile_options(pcre PRIVATE -w)
target_compile_definitions(pcre INTERFACE PCRE_STATIC)
target_include_directories(pcre SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/pcre)

# Linux has no locale in Windows-1252. There, pcre_maketables asks the stand-ins of
# src/platform/linux/locale.cpp in place of <ctype.h>, whose macros __NO_CTYPE switches off.
if(NOT WIN32)
  block()
    set(renames isalnum isalpha iscntrl isgraph islower isprint ispunct isspace isupper
      tolower toupper)
    list(TRANSFORM renames REPLACE ".+" "\\0=locale_\\0")
    set_property(SOURCE ${XELVARIS_SOURCES}/pcre3/pcre_maketables.c TARGET_DIRECTORY pcre
      PROPERTY COMPILE_DEFINITIONS __NO_CTYPE ${renames})
  endblock()
endif()

if(NOT WIN32)
  find_library(NTL_LIBRARY ntl REQUIRED)
  add_library(ntl INTERFACE)
  target_link_libraries(ntl INTERFACE ${NTL_LIBRARY})
  return()
endif()

# NTL's configure script can't run for Windows. Its two generated headers are written here instead:
# one thread, no GMP, and exceptions where it would otherwise end the process.
block()
  set(ntl ${XELVARIS_SOURCES}/ntl)
  set(generated ${PROJECT_BINARY_DIR}/ntl)
  file(READ ${ntl}/include/NTL/config.h config)
  string(REGEX REPLACE
    "#if 1\n(#define NTL_(THREADS|THREAD_BOOST|TLS_HACK|GMP_LIP|SAFE_VECTORS|SPMM_ULL))"
    "#if 0\n\\1" config "${config}")
  string(REGEX REPLACE "#if 0\n(#define NTL_EXCEPTIONS)" "#if 1\n\\1" config "${config}")
  file(CONFIGURE OUTPUT ${generated}/NTL/config.h CONTENT "${config}" @ONLY)
  configure_file(${ntl}/src/mach_desc.win ${generated}/NTL/mach_desc.h COPYONLY)

  set(units ZZ lip tools ctools fileio thread GetTime4 GetPID2)
  list(TRANSFORM units REPLACE ".+" "${ntl}/src/\\0.cpp")
  add_library(ntl STATIC EXCLUDE_FROM_ALL ${units})
  target_compile_options(ntl PRIVATE -w)
  target_include_directories(ntl SYSTEM PUBLIC ${generated} ${ntl}/include)
endblock()
