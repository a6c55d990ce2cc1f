#pragma once
// What the booking model reads of the loaded project: the topology, the packages, the
// resources, the agreements and the price-list row of a spot, all from the project source the
// root installs (DatiDelProgetto), so that every label, text and price of a booking reads the
// same project.
//
// Each answer may be null (no project loaded). On the main thread the answers are the root's
// lists in use; on any other thread they come from the snapshot that the thread's run holds
// (TCalvexa_TieniDati), alive for the whole run whatever a reload does meanwhile. A thread that
// holds none gets a snapshot kept only until its next question: a reader that keeps an answer
// across questions takes a hold first.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TTopologia;
class TElencoDi_Pacchetto;
class TRisorse;
class TConvenzioni;

namespace Prenotazione_DatiDelProgetto {

const TTopologia* Topologia();
const TElencoDi_Pacchetto* Pacchetti();
const TRisorse* Risorse();
const TConvenzioni* Convenzioni();
// The spot's price-list row from the project's spot-to-row cache; 0 when unknown.
int32_t Cache_SpotId_to_PriceListRow(const QString& a_spotId);
// The price-list rows of the spots for the point of sale, sorted ascending (duplicates kept).
QList<int32_t> GetFile_SoloPerPOS(const QStringList& a_spotIds);

}  // namespace Prenotazione_DatiDelProgetto
