#pragma once
// The program's beach-state reader behind the reader interface the day views use: a
// TLetturaStatoSpiaggia_Controller of that owner name (tests install fakes instead).

#include <QString>
#include <memory>

#include "App/SituazioneArriviEPartenze_Factory_Unit.h"

std::unique_ptr<ISituazione_LettoreStatoSpiaggia> CreaLettoreStatoSpiaggia_DiProgramma(const QString& AOwnerName);
