# Checks that the system's own interfaces stay in the platform layer: no product
# file outside platform/ includes <filesystem> or an operating system's header,
# nor names std::filesystem. Paths outside the platform are UTF-8 texts, which
# only the platform turns into the system's own form and back.
# Tests and benchmarks are not walked.
# Fails naming every file and line that breaks the rule.
# Variables: SOURCE_ROOT (the folder that holds the subsystems).
set(subsystems world mission campaign generator output setup nextmission programs)
set(systemHeader "#[ \t]*include[ \t]*<(filesystem|windows\\.h|unistd\\.h|fcntl\\.h|sys/[a-z]+\\.h)>")

set(report "")
foreach(subsystem IN LISTS subsystems)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}"
    "${SOURCE_ROOT}/${subsystem}/*.h" "${SOURCE_ROOT}/${subsystem}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_ROOT}/${source}" lines REGEX "${systemHeader}|std::filesystem")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      string(APPEND report "  ${source}: ${line}\n")
    endforeach()
  endforeach()
endforeach()

if(report)
  message(FATAL_ERROR "The system's interfaces outside the platform layer:\n${report}")
endif()
