# The folders of the program, lowest first: each may use only those before it in this list.
set(VELMORIN_LAYERS platform core controls net avi docview perform shell)

# Every source file in a folder belongs to that folder's target, so adding a class needs no edit here.
function(velmorin_find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Qt's headers take most of the compile time. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows missing includes.
function(velmorin_precompile target widgets)
    target_precompile_headers(${target} PRIVATE
        <QCoreApplication> <QImage> <QObject> <QTimer> <algorithm> <atomic> <functional> <memory> <optional>
        <thread> <vector> ${ARGN})
    if(widgets)
        target_precompile_headers(${target} PRIVATE
            <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
            <QDockWidget> <QFormLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPushButton>
            <QTreeView>)
    endif()
endfunction()

# velmorin_add_layer(<name> [WIDGETS] [FOLDERS <folder>...] [USES <library>...])
# Makes the static library velmorin_<name> of the current folder, or of the named sub-folders.
function(velmorin_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "FOLDERS;USES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    velmorin_find_sources(sources ${arg_FOLDERS})

    set(target velmorin_${name})
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
    endif()
    velmorin_precompile(${target} ${arg_WIDGETS})
endfunction()
