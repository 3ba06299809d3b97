# Checks that the product code's includes only run down the build order:
#   platform < world < mission < campaign < generator < output
#     < setup, nextmission < programs
# A quoted include names its subsystem as its first path component; it may name
# the including file's own subsystem or one lower in the order, never a higher
# one nor the other of setup and nextmission, which stand side by side. An
# include without a folder is the including file's neighbour. Subfolders of a
# subsystem count as the subsystem, so only the first component is compared.
# Tests and benchmarks may include anything and are not walked.
# Fails naming every file and include that breaks the order.
# Variables: SOURCE_ROOT (the folder that holds the subsystems).
set(order platform world mission campaign generator output "setup nextmission" programs)

set(rank 0)
foreach(level IN LISTS order)
  string(REPLACE " " ";" subsystems "${level}")
  foreach(subsystem IN LISTS subsystems)
    set(rankOf_${subsystem} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
string(REPLACE " " ";" subsystems "${order}")

set(report "")
foreach(subsystem IN LISTS subsystems)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}"
    "${SOURCE_ROOT}/${subsystem}/*.h" "${SOURCE_ROOT}/${subsystem}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(included "${CMAKE_MATCH_1}")
      if(NOT included MATCHES "^([^/]+)/")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL subsystem)
        continue()
      endif()
      if(NOT DEFINED rankOf_${target})
        string(APPEND report "  ${source} includes \"${included}\": ${target} is no subsystem\n")
      elseif(NOT rankOf_${target} LESS rankOf_${subsystem})
        string(APPEND report "  ${source} includes \"${included}\": ${target} is not below ${subsystem}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(report)
  message(FATAL_ERROR "Includes that run up the build order:\n${report}")
endif()
