target_sources(tavrik_core PRIVATE DefaultDataFile.h DefaultDataFile.cpp)
