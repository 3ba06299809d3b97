# Checks that the system's own interfaces stay in the platform layer. No product
# file outside platform/:
# - includes <filesystem>, <fstream>, or an operating system's header (<windows.h>,
#   <unistd.h>, <fcntl.h>, <sys/...>, <dirent.h>, <io.h>, <direct.h>);
# - names std::filesystem or the standard file streams;
# - calls the C library's file functions of <cstdio> and <stdio.h> (fopen and its
#   kin, tmpfile, tmpnam, remove and rename, and their Windows forms): remove and
#   rename where they are qualified, or anywhere in a file that includes one of
#   those headers; std::remove of three arguments is the algorithm, and passes.
# Paths outside the platform are UTF-8 texts, which only the platform turns into
# the system's own form and back; each of these takes or gives a narrow one.
# Tests and benchmarks are not walked.
# Fails naming every file and line that breaks the rule.
# Variables: SOURCE_ROOT (the folder that holds the subsystems).
set(subsystems world mission campaign generator output setup nextmission programs)
set(systemHeader
  "#[ \t]*include[ \t]*<(filesystem|fstream|windows\\.h|unistd\\.h|fcntl\\.h|dirent\\.h|io\\.h|direct\\.h|sys/[a-z]+\\.h)>")
set(systemName "std::filesystem|std::(basic_)?[io]?fstream|std::(basic_)?filebuf")
# A call: the name not part of a longer one, nor a member's.
set(callStart "(^|[^A-Za-z0-9_.>])")
set(fileCall
  "${callStart}(std::|::)?(fopen|freopen|fdopen|tmpfile|tmpnam|_w?fsopen|_wfopen|_wfreopen|_wfdopen|_wremove|_wrename|_wtmpnam|_w?fopen_s)[ \t]*\\(")
set(qualifiedRemoval "${callStart}(std)?::(remove|rename)[ \t]*\\(")
set(anyRemoval "${callStart}(remove|rename)[ \t]*\\(")
set(stdioHeader "#[ \t]*include[ \t]*<(cstdio|stdio\\.h)>")
set(algorithm "std::remove[ \t]*\\([^;]*,[^;]*,")

set(report "")
foreach(subsystem IN LISTS subsystems)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}"
    "${SOURCE_ROOT}/${subsystem}/*.h" "${SOURCE_ROOT}/${subsystem}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_ROOT}/${source}" lines)
    set(removal "${qualifiedRemoval}")
    foreach(line IN LISTS lines)
      if(line MATCHES "${stdioHeader}")
        set(removal "${anyRemoval}")
      endif()
    endforeach()
    # Each pattern on its own: the regular expressions allow only a few groups.
    foreach(line IN LISTS lines)
      set(named FALSE)
      foreach(pattern IN ITEMS "${systemHeader}" "${systemName}" "${fileCall}")
        if(line MATCHES "${pattern}")
          set(named TRUE)
        endif()
      endforeach()
      if(line MATCHES "${removal}" AND NOT line MATCHES "${algorithm}")
        set(named TRUE)
      endif()
      if(named)
        string(STRIP "${line}" line)
        string(APPEND report "  ${source}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(report)
  message(FATAL_ERROR "The system's interfaces outside the platform layer:\n${report}")
endif()
