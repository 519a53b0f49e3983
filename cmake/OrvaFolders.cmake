# Precompiled headers: the standard headers most files include, the Qt headers of the windowed
# folders and GoogleTest are parsed once per set of targets built with the same flags. The
# first target of a set (named by its kind and dependencies) precompiles them when it has
# enough sources to pay for it; the later ones reuse its result.
set(ORVA_PCH_STD <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <optional> <string> <string_view> <vector>)
set(ORVA_PCH_QT <QApplication> <QCloseEvent> <QComboBox> <QDialog> <QDir> <QFileInfo> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPointer> <QPushButton>
    <QRadioButton> <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(ORVA_PCH_MIN_SOURCES 4)

function(orva_precompile_headers target set)
  string(MD5 key "${set}")
  get_property(donor GLOBAL PROPERTY ORVA_PCH_${key})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS ORVA_PCH_MIN_SOURCES)
      return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ORVA_PCH_${key} ${target})
  endif()
endfunction()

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
  if(ARG_DEPENDS MATCHES "Qt6::")
    orva_precompile_headers(orva_${folder} "library;${ARG_DEPENDS}" ${ORVA_PCH_STD} ${ORVA_PCH_QT})
  else()
    set_target_properties(orva_${folder} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    orva_precompile_headers(orva_${folder} "library;${ARG_DEPENDS}" ${ORVA_PCH_STD})
  endif()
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

# One GoogleTest program per folder of tests/: every .cpp in tests/<folder>. ctest runs each
# program once, as one test: GoogleTest runs its cases in that one process and names each
# failing case with its message in the output (ctest --output-on-failure). The order of the
# cases is GoogleTest's own unless GTEST_SHUFFLE and GTEST_RANDOM_SEED are set (./test.sh
# sets them in CI). A case that waits on a dialog nobody answers stops its program, named in
# the output, after ORVA_TEST_CASE_TIMEOUT seconds (tests/CaseWatchdog.h); a program that
# still runs after ORVA_TEST_TIMEOUT fails as well, so nothing blocks the run.
# QT marks programs that create widgets: they run on the offscreen platform, and leak
# detection is off for Qt's own process-lifetime allocations.
set(ORVA_TEST_TIMEOUT 900 CACHE STRING "Seconds one test program may run before ctest stops it")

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
  # The tests' own code, long runs of assertions that each run once, is not optimised in the
  # sanitizer build: optimising it under the sanitizers took more than a third of the whole
  # build. The code under test keeps the build's flags; sanitizers and warnings stay on.
  target_compile_options(test_${folder} PRIVATE $<$<CONFIG:Debug>:-O0>)
  # Test files are compiled six to a unit: each unit pays once for loading the precompiled
  # headers and for the GoogleTest and Qt templates its files share, about half the time of
  # compiling them one by one. Their helpers therefore need names of their own per program,
  # and GCC's warning about test classes based on a fixture of an included file's unnamed
  # namespace says nothing about them.
  set_target_properties(test_${folder} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  target_compile_options(test_${folder} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  file(GLOB main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/main.cpp)
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
    if(NOT main)
      target_sources(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/tests/QtTestMain.cpp)
    endif()
    orva_precompile_headers(test_${folder} "test;${ARG_DEPENDS}" ${ORVA_PCH_STD} ${ORVA_PCH_QT} <gtest/gtest.h>)
  else()
    set(env "ASAN_OPTIONS=detect_leaks=1")
    if(NOT main)
      target_sources(test_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
    endif()
    set_target_properties(test_${folder} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    orva_precompile_headers(test_${folder} "test;${ARG_DEPENDS}" ${ORVA_PCH_STD} <gtest/gtest.h>)
  endif()
  add_test(NAME test_${folder} COMMAND test_${folder} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(test_${folder} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ORVA_TEST_TIMEOUT})
endfunction()
