# The layer check run on a small tree with known faults: it must fail and name each of them, and
# only them. -DROOT=the fixture tree, -DLAYERS=the layers file, -DCHECK=the check script.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYERS=${LAYERS} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layers:\n${text}")
endif()
foreach(expected "tasks/Upward.cpp includes run/SwipeController.h" "platform/GameRules.cpp includes content/scenes/Scenes.h"
        "monsters/Climb.cpp includes run/SwipeController.h")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check did not report '${expected}':\n${text}")
  endif()
endforeach()
foreach(innocent "corridor/Lanes.h" "engine/World.h" "Fine.h" "Downward.cpp")
  string(FIND "${text}" "${innocent}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "the check reported an allowed include ('${innocent}'):\n${text}")
  endif()
endforeach()
