# Each library links what it uses: a program made of the whole archive of one library and
# nothing but the libraries it declares must link with no undefined symbol.
get_property(linkcheck_modules GLOBAL PROPERTY KELVARA_MODULE_TARGETS)
set(linkcheck_libraries rt rt_codec rt_crypto rt_path rt_io rt_net rt_audio rt_assets rt_native rt_host
    ${linkcheck_modules} libcheck_core)
file(WRITE ${CMAKE_BINARY_DIR}/linkcheck_main.cpp "int main() { return 0; }\n")
foreach(lib ${linkcheck_libraries})
  if(TARGET ${lib})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      add_executable(linkcheck_${lib} ${CMAKE_BINARY_DIR}/linkcheck_main.cpp)
      target_link_libraries(linkcheck_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
      set_target_properties(linkcheck_${lib} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/linkcheck)
    endif()
  endif()
endforeach()
