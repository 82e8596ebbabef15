target_sources(tavrik-gallery PRIVATE DialogsPage.cpp)
