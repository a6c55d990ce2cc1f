#pragma once
// The picture of a spot's icon set as a legend shows it: the occupied picture, or the free one
// under a translucent white veil.

#include <QString>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QImage;

// The spot is looked up in the loaded project. Nothing without a bitmap or a picture file.
void LegendaStato_CaricaImmagine(const QString& a_spotId, bool a_occupato, QImage* a_bmp);
// The same for an icon set; false when nothing was loaded.
bool LegendaStato_CaricaImmagine_Insieme(TIconeArea_Insieme_Enum a_insieme, bool a_occupato, QImage* a_bmp);
