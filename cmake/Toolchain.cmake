# Compiler and linker settings that every target shares.

set(VELMORIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as a list for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTORCC ON)

# Programs and everything they load lie together.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Once installed, programs find what they load relative to themselves, whatever the prefix.
set(VELMORIN_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/velmorin)
file(RELATIVE_PATH libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/velmorin)
set(CMAKE_INSTALL_RPATH $ORIGIN/${libraries})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)
# A fused multiply-add rounds differently, which would make escape times depend on the processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(VELMORIN_SANITIZE)
    add_compile_options(-fsanitize=${VELMORIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VELMORIN_SANITIZE})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # These settings let ccache work with precompiled headers, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
