# The include rule of the top folders: each folder includes only what lies below it, so the
# layers stay as the layout says (engine and channel at the bottom, the game's flow on top).
#
#     cmake -DSOURCE_DIR=<repository> -P cmake/CheckIncludes.cmake
#
# Fails naming every file and include that runs back up. Only includes in quotes that start
# with a top folder count ("engine/core/Log.h"); system and library headers are not ours.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckIncludes: pass -DSOURCE_DIR=<repository>")
endif()

set(game_folders places characters services progression platform)
set(top_folders engine channel framework data ${game_folders} flow app)

# What each folder may include besides itself. flow/ and app/ sit on top and include anything.
set(allowed_engine "")
set(allowed_channel engine)
set(allowed_framework engine)
set(allowed_data engine framework)
foreach(folder IN LISTS game_folders)
    # The game folders use what lies below them and each other, as the game needs.
    set(allowed_${folder} engine channel framework data ${game_folders})
endforeach()

# The headers of flow/ the game folders may include: the game manager (with its rule hooks),
# the root views and the level-module base, which the game's own design has the places,
# characters, windows and platform use. Never the launch, the game states, the play state or the
# component registration: what those offer below reaches the game folders through an interface
# a lower folder declares (framework/core/IGameFlow.h, framework/ui/IHudViews.h).
set(flow_for_game_folders
    flow/GameManager.h flow/GameManagerHooks.h flow/GameView.h flow/LevelView.h
    flow/Module.h flow/BaseModule.h flow/GameConstants.h)

# The rule as a failure states it.
foreach(folder IN LISTS top_folders)
    set(below "")
    foreach(allowed IN LISTS allowed_${folder})
        if(NOT allowed STREQUAL folder)
            string(APPEND below " ${allowed}/")
        endif()
    endforeach()
    if(below STREQUAL "")
        set(rule_${folder} "${folder}/ includes nothing else of ours")
    else()
        set(rule_${folder} "${folder}/ may include only itself and${below}")
    endif()
    if(folder IN_LIST game_folders)
        string(APPEND rule_${folder} ", and of flow/ only ${flow_for_game_folders}")
    endif()
    string(REPLACE ";" " " rule_${folder} "${rule_${folder}}")
endforeach()

set(faults "")

# The includes of one file that start with a top folder, as "folder/path" texts.
function(own_includes file out)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(found "")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"(([a-z]+)/[^\"]*)\"")
            if(CMAKE_MATCH_2 IN_LIST top_folders)
                list(APPEND found "${CMAKE_MATCH_1}")
            endif()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS top_folders)
    if(folder STREQUAL "flow" OR folder STREQUAL "app")
        continue()
    endif()
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        own_includes("${SOURCE_DIR}/${file}" includes)
        foreach(include IN LISTS includes)
            string(REGEX MATCH "^[a-z]+" included "${include}")
            if(included STREQUAL folder OR included IN_LIST allowed_${folder})
                continue()
            endif()
            if(included STREQUAL "flow" AND folder IN_LIST game_folders AND include IN_LIST flow_for_game_folders)
                continue()
            endif()
            list(APPEND faults "${file} includes \"${include}\": ${rule_${folder}}")
        endforeach()
    endforeach()
endforeach()

# The flow headers the game folders may include bring nothing else of flow/ with them.
foreach(header IN LISTS flow_for_game_folders)
    if(NOT EXISTS "${SOURCE_DIR}/${header}")
        continue()
    endif()
    own_includes("${SOURCE_DIR}/${header}" includes)
    foreach(include IN LISTS includes)
        if(include MATCHES "^flow/" AND NOT include IN_LIST flow_for_game_folders)
            list(APPEND faults "${header} includes \"${include}\": the game folders include ${header}, so it includes no other part of flow/")
        endif()
    endforeach()
endforeach()

if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n  " listing)
    message(FATAL_ERROR "${count} includes run back up:\n  ${listing}")
endif()
message(STATUS "includes: every folder includes only what lies below it")
