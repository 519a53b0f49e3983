# One library per subsystem folder: every .cpp of the folder (but the program's main) goes
# into orva_<folder>. A folder without sources yet makes no library.
function(orva_folder_library folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(orva_${folder} STATIC ${sources} ${headers} ${resources})
  target_include_directories(orva_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(orva_${folder} PUBLIC ${ARG_DEPENDS})
endfunction()

# The windowed subsystems call each other both ways; the main program and their tests link
# them as one group.
function(orva_app_link_group)
  set(libs)
  foreach(folder IN LISTS ORVA_APP_FOLDERS)
    if(TARGET orva_${folder})
      list(APPEND libs orva_${folder})
    endif()
  endforeach()
  add_library(orva_app INTERFACE)
  if(libs)
    list(JOIN libs "," joined)
    target_link_libraries(orva_app INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
  target_link_libraries(orva_app INTERFACE orva_engine ${ORVA_QT_LIBS})
  target_include_directories(orva_app INTERFACE ${CMAKE_SOURCE_DIR})
endfunction()

# One GoogleTest program per folder of tests/: every .cpp in tests/<folder>.
# A test that waits on a dialog nobody answers fails after its time-out instead of blocking.
# QT marks suites that create widgets: they run on the offscreen platform, and leak
# detection is off for Qt's own process-lifetime allocations.
function(orva_folder_tests folder)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_include_directories(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${folder} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${folder} PRIVATE
    ORVA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    ORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORVA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
    file(GLOB main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/main.cpp)
    if(NOT main)
      target_sources(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/tests/QtTestMain.cpp)
    endif()
  else()
    set(env "ASAN_OPTIONS=detect_leaks=1")
    target_link_libraries(test_${folder} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
endfunction()
