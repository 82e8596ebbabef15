target_sources(tavrik_core PRIVATE
  DialogDrag.h DialogDrag.cpp
  DialogScaling.h DialogScaling.cpp
  LoadDisplayDlg.h LoadDisplayDlg.cpp
  Msg_LinkCH_Dlg.h Msg_LinkCH_Dlg.cpp Msg_LinkCH_Dlg.ui
  UpgradeProcessDlg.h UpgradeProcessDlg.cpp UpgradeProcessDlg.ui
)
