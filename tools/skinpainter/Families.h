#pragma once
// One painter per family of skin pictures; each adds its pictures to the sink.

class PictureSink;

void PaintButtons(PictureSink& sink);          // Button/
void PaintChannelButtons(PictureSink& sink);   // CH_TypeName/, ChannelLine/
void PaintPanelButtons(PictureSink& sink);     // Public/, MCUPreset/, HLP/, Delay_Uint/ units, MixInput/ switches, ZQ/
void PaintStripButtons(PictureSink& sink);     // polarity, mute, link, band bypass, program choice
void PaintFields(PictureSink& sink);           // combo boxes and entry-box backgrounds
void PaintSliders(PictureSink& sink);          // grooves and handles
void PaintIcons(PictureSink& sink);            // MsgBox/, arrows, progress ring
void PaintBackgrounds(PictureSink& sink);      // dialog backgrounds and the curve-view logo
void PaintMainBackgrounds(PictureSink& sink);  // the main window, Chinese and English
void PaintSettingsPictures(PictureSink& sink); // noise-gate switch, resting dialog close
void PaintMixerPictures(PictureSink& sink);    // MixInput/ cell backgrounds, full-mode background
void PaintDelayPictures(PictureSink& sink);    // Sound/: the delay dialog's plan, speakers and badge
void PaintCabinPictures(PictureSink& sink);    // Halvek/: the speaker-position view
void PaintProgramPictures(PictureSink& sink);  // MCUPreset/ numbered program pictures
void PaintUpgradePictures(PictureSink& sink);  // the upgrade dialog's browse button
void PaintSparePictures(PictureSink& sink);    // radius progress bar, Extras/: slider, dial and gain knob
void PaintExtrasDialogPictures(PictureSink& sink); // PhaseSet/: the polarity dialog
