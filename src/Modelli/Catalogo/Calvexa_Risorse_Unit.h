#pragma once
// The rentable resources (umbrellas, chairs, sun-beds, cabins, pedalos...), the project's list
// of them, and the fixed table of the fifteen default resources with their ids, texts, bundle
// pictures and list priorities.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class QImage;
class IModelBitmapHelper;
class TListino_List;
class TRisorsa;

// The default resources that packages count directly.
inline constexpr QStringView kRisorsaId_Ombrellone = u"{A18CC819-DF18-4520-8E73-A559B34F8CA4}";
inline constexpr QStringView kRisorsaId_Sedia = u"{A3648596-140F-4205-8CA2-59EC4379D963}";
inline constexpr QStringView kRisorsaId_Sdraio = u"{A5448A68-CAE5-479D-B5C3-8DE40A11DCE7}";
inline constexpr QStringView kRisorsaId_Lettino = u"{ACA1000A-7846-4D7A-AA01-5BABF63C29FC}";

// Ordinals are stored, never reorder.
enum class TRisorse_OrderBy_Enum : int32_t {
    Risorse_OrderBy_NON_SPECIFICATO = 0,  // list order
    Risorse_OrderBy_Nome = 1,
};

// Resource id to resource (not owned), as TRisorse::GetDict makes it.
using TDict_ResourceId_Resource = QHash<QString, TRisorsa*>;

// The fifteen default resources. Ids are matched exactly (letter case and braces count).
struct TRisorseNote_Helper {
    TRisorseNote_Helper() = delete;

    // The row's text of the text table; text 626 ("Nome non specificato") for any other id.
    static QString ToDisplayText(const QString& a_risorsaId);
    // The row's picture file name ("Ombrellone.png"); empty for any other id.
    static QString ToImageName(const QString& a_risorsaId);
    // The row's picture in the bundle's resource pictures; empty for any other id.
    static QString ToPathAndImageName(const QString& a_risorsaId);
    // The file of a picture name of a resource or a package: empty for a blank name; the
    // bundle picture when the name is a default resource's id; otherwise the name with its
    // macros resolved.
    static QString RisolviImageName(const QString& a_imageName);
    // The ids in table order.
    static QStringList Ids();
    // The rank used to list resources (1 to 15); 0 for an id that has none.
    static int32_t ListPriority(const QString& a_risorsaId);
};

class TRisorsa : public TModel_Base {
public:
    // Every text empty, colour and quantity 0, an empty picture holder, an empty price list.
    TRisorsa();
    ~TRisorsa() override;
    TRisorsa(const TRisorsa&) = delete;
    TRisorsa& operator=(const TRisorsa&) = delete;

    // With a source: a deep clone with a new id and the name text 550 ("COPIA DI") directly
    // followed by the source's name. Without: a new resource after PreparaPerAggiungi.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FRisorsaId; }

    // A new id; texts, image name, colour and quantity emptied; the price list cleared, with a
    // new id and enabled. The very short name and the picture are not touched.
    void PreparaPerAggiungi();
    std::unique_ptr<TRisorsa> DeepClone() const;
    // Every field; the picture is copied when the source holds one, otherwise dropped here.
    void CopyFrom(const TRisorsa* a_source);

    // The resource's own picture file in the user's data folder; raises "Error Message" for an
    // empty id or when no path comes back.
    static QString GeneraNomeImmaginePerCartellaDocumenti(const QString& a_risorsaId);

    QString GetNomePluraleOSingolare() const;
    // Plural, name, code: the first one set; text 627 ("Risorsa senza nome") otherwise.
    QString DeterminaNome() const;
    // The very short name; else the first of code, name, plural that is set: whole when shorter
    // than 3 characters, else its first 2; else empty. Nothing is stored.
    QString GetOrCreate_ListShortName() const;
    // Empty for a blank image name; the bundle picture when the name is a default resource's
    // id; otherwise the image name with its macros resolved.
    QString RisolviImageName() const;

    // The picture: the one held, or loaded now from ImageName as stored; null when none.
    // Decodes: only code that draws should ask for it.
    const QImage* Bitmap() const;
    // Loads the picture from RisolviImageName. False when it cannot be loaded; the picture held
    // before is then kept (its bytes may be the only copy of it).
    bool CaricaBitmap();
    bool BitmapEsiste() const;
    void DeallocaBitmap();
    // The encoded picture (an empty array leaves none).
    void SetBackgroundBitmapAsBytes(const QByteArray& ABytes);
    // The held bytes, or the loaded picture as PNG, or nothing.
    QByteArray GetBackgroundBitmapAsBytes() const;

    const QString& RisorsaId() const { return FRisorsaId; }
    void SetRisorsaId(const QString& a_value) { FRisorsaId = a_value; }
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& a_value) { FNome = a_value; }
    const QString& NomePlurale() const { return FNomePlurale; }
    void SetNomePlurale(const QString& a_value) { FNomePlurale = a_value; }
    const QString& Codice() const { return FCodice; }
    void SetCodice(const QString& a_value) { FCodice = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    const QString& Categoria() const { return FCategoria; }
    void SetCategoria(const QString& a_value) { FCategoria = a_value; }
    uint32_t Colore() const { return FColore; }
    void SetColore(uint32_t a_value) { FColore = a_value; }
    int32_t Quantita() const { return FQuantita; }
    void SetQuantita(int32_t a_value) { FQuantita = a_value; }
    const QString& ImageName() const { return FImageName; }
    // Also drops a refused path (below): the new name replaces it.
    void SetImageName(const QString& a_value) {
        FImageName = a_value;
        FImageNameNonAmmesso.clear();
    }
    // A picture path of the file that was refused on reading (it lies outside the season folder
    // and the bundle): never used to load anything, only written back as it came.
    const QString& ImageNameNonAmmesso() const { return FImageNameNonAmmesso; }
    void SetImageNameNonAmmesso(const QString& a_value) { FImageNameNonAmmesso = a_value; }
    const QString& NomeMoltoCortoPerElenco() const { return FNomeMoltoCortoPerElenco; }
    void SetNomeMoltoCortoPerElenco(const QString& a_value) { FNomeMoltoCortoPerElenco = a_value; }

    // Never null.
    TListino_List* PrezzoNuovo() { return FPrezzoNuovo.get(); }
    const TListino_List* PrezzoNuovo() const { return FPrezzoNuovo.get(); }
    IModelBitmapHelper* ModelBitmapHelper() const { return FModelBitmapHelper.get(); }

private:
    QString FRisorsaId;
    QString FNome;
    QString FNomePlurale;
    QString FCodice;
    QString FDescrizione;
    QString FCategoria;
    uint32_t FColore = 0;
    int32_t FQuantita = 0;
    QString FImageName;
    QString FImageNameNonAmmesso;
    // The picture is loaded lazily from const readers too; it is not part of the value.
    std::unique_ptr<IModelBitmapHelper> FModelBitmapHelper;
    std::unique_ptr<TListino_List> FPrezzoNuovo;
    QString FNomeMoltoCortoPerElenco;
};

class TRisorse : public TModelList_Base {
public:
    TRisorse();
    ~TRisorse() override;

    // Always empty: resources are listed with ToArray.
    QList<TModel_Base*> Select(const TModelList_Select_Args_Base* a_args) const override;
    // A new resource after PreparaPerAggiungi.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    // The items (still owned by the list): in list order, or by name (locale collation, letter
    // case counts; equal names by id).
    QList<TRisorsa*> ToArray(TRisorse_OrderBy_Enum a_orderBy) const;
    // Id to item, in list order; raises Exception "Duplicates not allowed" when two items share
    // an id.
    TDict_ResourceId_Resource GetDict() const;
    void CaricaBitmap();
    TRisorsa* Find(const QString& a_modelId) const { return static_cast<TRisorsa*>(TModelList_Base::Find(a_modelId)); }

    // Sorts resource ids for lists: default resources by their rank first, then the others by
    // their short list names (locale-aware, ignoring case; equal names by id). a_dict may be null
    // (then those labels are empty); an id it does not hold is labelled "(Attrezzatura non
    // trovata)".
    static void Sort_Ids_ByListPriorityToArray(QStringList& AEquipmentIdArray,
                                               const TDict_ResourceId_Resource* ADict_ResourceId_Resource);
};
