# Keyboard focus list, key and wheel stepping, the stray-key rule.
target_sources(tavrik_core PRIVATE
  FocusList.h FocusList.cpp
  KeyStepping.h KeyStepping.cpp
)
