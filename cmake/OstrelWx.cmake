# Imported targets for the two halves of wxWidgets this project uses:
#   Ostrel::wxbase - the non-GUI base library (strings, formatting)
#   Ostrel::wxgui  - core, html and adv on top of base, for the program
# FindwxWidgets only fills variables, so wrap each lookup in a target.

function(_ostrel_wx_target target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(defs ${wxWidgets_DEFINITIONS})
  if(wxWidgets_DEFINITIONS_DEBUG)
    list(APPEND defs $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
  endif()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}"
    INTERFACE_COMPILE_DEFINITIONS "${defs}"
    INTERFACE_LINK_LIBRARIES "${wxWidgets_LIBRARIES}")
  # wx headers are system headers: keep our warning flags for our own code.
  set_property(TARGET ${target} PROPERTY
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}")
endfunction()

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
_ostrel_wx_target(Ostrel::wxbase)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS html adv core base)
_ostrel_wx_target(Ostrel::wxgui)
