target_sources(tavrik_core PRIVATE
  Ormix.h Ormix.cpp Ormix.ui
  OrmixLink.cpp OrmixPanels.cpp OrmixKeys.cpp
  ChannelTypeNames.h ChannelTypeNames.cpp
  StartUp.h StartUp.cpp
)
