# Each library links what it uses: a program made of the whole archive of one library and
# nothing but the libraries it declares must link with no undefined symbol.
set(linkcheck_libraries rt rt_codec rt_crypto rt_path rt_io rt_net rt_audio rt_assets rt_native rt_host
    kelvara_framework kelvara_games kelvara_leaderboard kelvara_shell libcheck_core)
file(WRITE ${CMAKE_BINARY_DIR}/linkcheck_main.cpp "int main() { return 0; }\n")
foreach(lib ${linkcheck_libraries})
  if(TARGET ${lib})
    add_executable(linkcheck_${lib} ${CMAKE_BINARY_DIR}/linkcheck_main.cpp)
    target_link_libraries(linkcheck_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    set_target_properties(linkcheck_${lib} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/linkcheck)
  endif()
endforeach()
