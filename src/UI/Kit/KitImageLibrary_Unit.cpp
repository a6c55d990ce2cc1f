/*
 * Looks pictures up through two replaceable loader functions, one by number and one by name. Only
 * the name lookup has a fallback: with no name loader installed, it translates the name through a
 * fixed table and asks the icon store. Both lookups empty the bitmap first, so a failure never
 * leaves the caller an earlier picture.
 */
#include "UI/Kit/KitImageLibrary_Unit.h"

#include <QHash>

#include "UI/Kit/Frame_Images2_Unit.h"

using namespace Qt::StringLiterals;

namespace {
TKitImageLibrary::TLoader g_loader;
TKitImageLibrary::TLoaderByName g_loaderByName;

// The guest-flag images the icon store holds (the outlined forms it lacks stay missing).
QString NomeNelloStore(const QString& a_iidName) {
    static const QHash<QString, QString> mappa = {
        {u"iid_Flag_OspiteCuore_SI"_s, u"imgLealeSi"_s},
        {u"iid_Flag_OspiteCuore_NO"_s, u"imgLealeNo"_s},
        {u"iid_Flag_OspiteStella_SI"_s, u"imgOspiteStellaSi"_s},
        {u"iid_Flag_OspiteStella_NO"_s, u"imgOspiteStellaNo"_s},
        {u"iid_Flag_OspiteDisabile_SI"_s, u"imgOspiteDisabileSi"_s},
        {u"iid_Flag_OspiteAnimale_SI"_s, u"imgAnimaliSi"_s},
        {u"iid_Flag_OspiteFlag_SI"_s, u"imgOspiteFlagSi"_s},
        {u"iid_Flag_OspiteFlag_NO"_s, u"imgOspiteFlagNo"_s},
        {u"iid_Flag_Arrivo_SI"_s, u"img_airplane_takeoff_FF9100"_s},
        {u"iid_Flag_Arrivo_NO"_s, u"img_airplane_takeoff_90A4AE"_s},
    };
    return mappa.value(a_iidName);
}
}  // namespace

void TKitImageLibrary::SetLoader(TLoader a_loader) { g_loader = std::move(a_loader); }

void TKitImageLibrary::SetLoaderByName(TLoaderByName a_loader) { g_loaderByName = std::move(a_loader); }

bool TKitImageLibrary::LoadImage(int32_t a_iid, QImage& a_bitmap) {
    a_bitmap = QImage();
    if (a_iid == 0 || !g_loader) return false;
    // A loader that answers true but leaves a null image counts as a failure.
    if (g_loader(a_iid, a_bitmap) && !a_bitmap.isNull()) return true;
    a_bitmap = QImage();
    return false;
}

bool TKitImageLibrary::LoadImage(const QString& a_iidName, QImage& a_bitmap) {
    a_bitmap = QImage();
    if (a_iidName.isEmpty()) return false;
    // Once a name loader is installed its answer is final: a name it lacks is not sought in the
    // icon store.
    if (g_loaderByName) {
        if (g_loaderByName(a_iidName, a_bitmap) && !a_bitmap.isNull()) return true;
        a_bitmap = QImage();
        return false;
    }
    const QString nome = NomeNelloStore(a_iidName);
    if (nome.isEmpty()) return false;
    a_bitmap = TFrame_Images2::GetInstance().Bitmap(nome);
    return !a_bitmap.isNull();
}
