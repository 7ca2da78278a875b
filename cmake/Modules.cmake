# The app's modules (docs/modules.md): one library each, linking exactly the
# modules it includes. A module's users see its headers through a folder of
# its own in the build tree, include/<target>/, that holds symlinks to its
# source folders and nothing else ("framework/..." is include/kelvara_framework/
# framework -> app/framework), so a target sees only what it links.
include_guard(GLOBAL)

set(KELVARA_APP ${KELVARA_SOURCE_ROOT}/app)

# kelvara_headers(<target> <base> <path>...): the target's include folder,
# include/<target>/<path> -> <base>/<path> for each path, public for a
# library, private for a program.
function(kelvara_headers target base)
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  # Removes the links, never what they point to.
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(path ${ARGN})
    get_filename_component(up ${dir}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${up})
    file(CREATE_LINK ${base}/${path} ${dir}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()

# kelvara_module(<target> SOURCES <path>... [HEADERS <path>...] [LINKS <target>...])
#   SOURCES  folders (every .cpp below them) and .cpp files, as paths under app/;
#            none: a library of headers only
#   HEADERS  what its users include, as paths under app/ (default: SOURCES)
#   LINKS    the modules (and outside libraries) it includes
function(kelvara_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS;LINKS;EXCLUDE")
  set(src)
  foreach(path ${arg_SOURCES})
    if(IS_DIRECTORY ${KELVARA_APP}/${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${KELVARA_APP}/${path}/*.cpp)
      list(APPEND src ${found})
    elseif(path MATCHES "\\.cpp$")
      list(APPEND src ${KELVARA_APP}/${path})
    endif()
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM src ${arg_EXCLUDE})
  endif()
  if(src)
    add_library(${target} STATIC ${src})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINKS})
  endif()
  set(headers ${arg_HEADERS})
  if(NOT headers)
    set(headers ${arg_SOURCES})
  endif()
  if(headers)
    kelvara_headers(${target} ${KELVARA_APP} ${headers})
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVARA_MODULE_TARGETS ${target})
endfunction()

# Each module target's direct links, for module_graph: "<target>: <link>;<link>".
function(kelvara_write_module_links file)
  get_property(targets GLOBAL PROPERTY KELVARA_MODULE_TARGETS)
  set(text "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      string(APPEND text "${t}: $<TARGET_PROPERTY:${t},INTERFACE_LINK_LIBRARIES>\n")
    else()
      string(APPEND text "${t}: $<TARGET_PROPERTY:${t},LINK_LIBRARIES>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
endfunction()
