# Turns the one list of messages into the Message enum and the message file, so that they cannot drift apart.

function(vexo_compile_messages list header messageFile)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} lines REGEX "^[0-9]")

  set(enumerators "")
  set(records "")
  set(previous 0)
  set(poolUsed 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+) +([A-Za-z0-9]+) +(.+)$")
      message(FATAL_ERROR "${list}: cannot read '${line}'")
    endif()
    set(number ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_3}")
    string(APPEND enumerators "  ${CMAKE_MATCH_2} = ${number},\n")
    string(LENGTH "${text}" length)
    if(length GREATER 58 OR number LESS_EQUAL previous)
      message(FATAL_ERROR "${list}: message ${number} is out of order or longer than 58 characters")
    endif()
    set(previous ${number})
    math(EXPR poolUsed "${poolUsed} + ${length}")

    # A record holds its band's section letter and its offset in the band, in three columns.
    set(letter " ")
    set(offset ${number})
    foreach(band "500;P" "1000;M" "1500;S" "1600;W" "2000;C")
      list(GET band 0 base)
      if(number GREATER_EQUAL base)
        list(GET band 1 letter)
        math(EXPR offset "${number} - ${base}")
      endif()
    endforeach()
    string(REGEX MATCH "...$" offset "  ${offset}")
    string(APPEND records "${letter}${offset} ${text}\n")
  endforeach()

  # The library's table has 599 entries, of which each change of section takes one.
  list(LENGTH lines count)
  if(count GREATER 593 OR poolUsed GREATER 20000)
    message(FATAL_ERROR "${list}: ${count} messages of ${poolUsed} characters do not fit the message table")
  endif()

  file(CONFIGURE OUTPUT ${messageFile} CONTENT "@records@E\n" @ONLY)
  file(CONFIGURE OUTPUT ${header} @ONLY CONTENT [[
/// The numbers of errors and warnings. Generated from data/messages.txt.
#pragma once

#include <cstdint>

namespace vexo {

enum class Message : int32_t {
@enumerators@};

}  // namespace vexo
]])
endfunction()
