#include "Modelli/Catalogo/TDatiDemo_Pacchetti_Unit.h"

#include <QStringView>
#include <array>
#include <exception>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

struct TImmagineDemo {
    QStringView PacchettoId;
    QStringView Immagine;
};

constexpr std::array<TImmagineDemo, 5> kImmaginiDemo = {{
    {u"{F5D83D40-98CF-4399-9067-55391E5E36C5}", u"N1_Lettino_Ombr.jpg"},
    {u"{C6E0D323-8E14-4441-A831-DE3EA6419320}", u"N2_Lettini_Ombr.jpg"},
    {u"{0953C7B7-8E51-44B5-A314-D50017DC6447}", u"N3_Lettini_Ombr.jpg"},
    {u"{6F29EDA8-C43E-411C-971D-4F9614174AA7}", u"Pacchetto_4Lettini.jpg"},
    {u"{71FB1EC3-DB6B-4D29-868F-D8EAB699EB2C}", u"Ombr_4Sdraio.jpg"},
}};

}  // namespace

std::unique_ptr<TElencoDi_Pacchetto> TDatiDemo_Pacchetti::CreaPacchettiDEMO() {
    try {
        const QString file =
            TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali(), u"pacchetti.json"_s);
        std::unique_ptr<TElencoDi_Pacchetto> list = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale(file);
        if (!list) return std::make_unique<TElencoDi_Pacchetto>();
        const QString folder = TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti_Visibili();
        for (TPacchetto* p :
             list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)) {
            for (const TImmagineDemo& demo : kImmaginiDemo) {
                if (p->PacchettoId() != demo.PacchettoId) continue;
                p->SetImageName(
                    TQBX_PathHelper::ToRelativePath(TCalvexaPathHelper::PathCombine(folder, demo.Immagine.toString())));
                break;
            }
        }
        return list;
    } catch (const std::exception&) {
        return std::make_unique<TElencoDi_Pacchetto>();
    }
}
