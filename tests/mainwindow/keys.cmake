# Keyboard focus list, key and wheel stepping, the stray-key rule.
tavrik_add_test(test_focus_list test_focus_list.cpp FixturePanels.h)
tavrik_add_test(test_key_stepping test_key_stepping.cpp FixturePanels.h StepFilter.h EventCounter.h)
tavrik_add_test(test_wheel_stepping test_wheel_stepping.cpp FixturePanels.h StepFilter.h EventCounter.h)
tavrik_add_test(test_stray_keys test_stray_keys.cpp StepFilter.h)
