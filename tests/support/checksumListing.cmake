# Checksum listings of the files that the programs write, for the tests that
# hold them against a listing made once by the native build. A listing has one
# line "<sha256>  <name>" per file, names relative to the folder and sorted; a
# line "<label>:" starts the files of one more state of the folder (a run).

# Appends the listing of every file under `folder` to the variable `listingVar`.
function(appendChecksums listingVar folder)
  file(GLOB_RECURSE names RELATIVE "${folder}" "${folder}/*")
  list(SORT names)
  set(listing "${${listingVar}}")
  foreach(name IN LISTS names)
    file(SHA256 "${folder}/${name}" hash)
    string(APPEND listing "${hash}  ${name}\n")
  endforeach()
  set(${listingVar} "${listing}" PARENT_SCOPE)
endfunction()

# Splits a listing into `<prefix>Entries` ("<label>: <name>", or the bare name
# before any label) and one variable `<prefix>_<entry>` per entry with its hash.
function(readChecksums text prefix)
  string(REPLACE "\n" ";" lines "${text}")
  set(label "")
  set(entries "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+)  (.+)$")
      set(entry "${label}${CMAKE_MATCH_2}")
      list(APPEND entries "${entry}")
      set("${prefix}_${entry}" "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "^(.+):$")
      set(label "${CMAKE_MATCH_1}: ")
    endif()
  endforeach()
  set(${prefix}Entries "${entries}" PARENT_SCOPE)
endfunction()

# Holds `listing` against the file `listingFile`. On a match the folder `work`
# is removed; on a mismatch the test fails naming each file that differs, with
# the checksum the listing expects and the one written, and `work` is left for a
# look at the files. With `update` set the file is rewritten with `listing`
# instead, after an intended change of what the programs write.
function(checkChecksums listing listingFile work update)
  if(update)
    file(WRITE "${listingFile}" "${listing}")
    file(REMOVE_RECURSE "${work}")
    message(STATUS "Wrote ${listingFile}")
    return()
  endif()
  file(READ "${listingFile}" expectedListing)
  if(listing STREQUAL expectedListing)
    file(REMOVE_RECURSE "${work}")
    return()
  endif()

  readChecksums("${listing}" written)
  readChecksums("${expectedListing}" expected)
  set(report "")
  set(count 0)
  foreach(entry IN LISTS expectedEntries)
    if(NOT DEFINED "written_${entry}")
      string(APPEND report "  ${entry}: not written (expected ${expected_${entry}})\n")
      math(EXPR count "${count} + 1")
    elseif(NOT "${written_${entry}}" STREQUAL "${expected_${entry}}")
      string(APPEND report "  ${entry}: expected ${expected_${entry}}, written ${written_${entry}}\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  foreach(entry IN LISTS writtenEntries)
    if(NOT DEFINED "expected_${entry}")
      string(APPEND report "  ${entry}: written but not in the listing (${written_${entry}})\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count EQUAL 0)
    # Same files and checksums: only the listing's order or form differs.
    message(FATAL_ERROR "The listing of the files written in ${work} differs from ${listingFile} "
      "in its order or form only. Written:\n${listing}")
  endif()
  message(FATAL_ERROR "${count} files written in ${work} differ from ${listingFile}:\n${report}")
endfunction()
