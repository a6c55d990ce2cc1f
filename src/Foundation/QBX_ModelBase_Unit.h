#pragma once
// Bases of the persisted master-data models: a model, an owning list of models with the
// arguments of a selection, and the abstract repository and factories of the list and edit
// screens. The bases hold no domain data.

#include <QList>
#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;  // forward declaration only: the add/edit views live in the UI layer
class TListView_Row_ViewModel_Base;
class TListView_Row_ViewModel_List_Base;

// The root of objects handed around as "any object": a JSON reader's result (usually a
// model list, sometimes another object) and the user data passed through readers and writers.
// Owned results travel as std::unique_ptr<TObject>; OwnedCast turns one into its real type.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject();
};

// The object as T (null, and the object freed, when it is not a T).
template <class T>
std::unique_ptr<T> OwnedCast(std::unique_ptr<TObject> a_object) {
    if (T* t = dynamic_cast<T*>(a_object.get())) {
        a_object.release();
        return std::unique_ptr<T>(t);
    }
    return nullptr;
}

class TModelList_Base;

class TModel_Base : public TObject {
public:
    TModel_Base() = default;
    ~TModel_Base() override;

    // A new model ready to be added to a_list: a deep copy of a_copiaDa with a new id (and
    // the "COPIA DI" name), or a new model with its defaults when a_copiaDa is null.
    virtual std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                              const TModel_Base* a_copiaDa) const = 0;
    // The identity by which lists find and delete the model (a GUID text).
    virtual QString GetModelId() const = 0;
    virtual bool PuoiEliminare() const;

protected:
    TModel_Base(const TModel_Base&) = default;
    TModel_Base& operator=(const TModel_Base&) = default;
};

class TModelList_Select_Args_Base : public TObject {
public:
    ~TModelList_Select_Args_Base() override;
    int32_t OrderBy() const { return FOrderBy; }
    void SetOrderBy(int32_t a_value) { FOrderBy = a_value; }

private:
    int32_t FOrderBy = 0;
};

// An owning list of models in insertion order. Entries may be null only when a descendant
// puts one there; every operation skips them. Not copyable; one thread at a time.
class TModelList_Base : public TObject {
public:
    TModelList_Base();
    ~TModelList_Base() override;
    TModelList_Base(const TModelList_Base&) = delete;
    TModelList_Base& operator=(const TModelList_Base&) = delete;

    // A braced upper-case GUID made when the list was created.
    const QString& UID_Di_CreazioneOggetto() const { return FUID_Di_CreazioneOggetto; }
    bool Modificato() const { return FModificato; }
    void SetModificato(bool a_value) { FModificato = a_value; }

    virtual bool CanAdd() const;
    // The base ignores the arguments and answers every entry in list order (not owned).
    virtual QList<TModel_Base*> Select(const TModelList_Select_Args_Base* a_args) const;
    virtual QList<TModel_Base*> SelectAll_ForJSONWriter() const;
    // A new empty model of the list's item class, owned by the caller.
    virtual std::unique_ptr<TModel_Base> CreateModel() const = 0;
    virtual TModel_Base* GetFirst() const;

    // Removes and frees every model; Modificato stays as it is.
    void Clear();
    // Number of non-null entries.
    int GetCount() const;
    int Count() const { return GetCount(); }
    // Appends the model and takes it (a_model is left empty) when it is not null and CanAdd
    // answers True; sets Modificato. Otherwise False and a_model stays with the caller.
    // Duplicate ids are not checked.
    template <class T>
    requires std::derived_from<T, TModel_Base>
    [[nodiscard]] bool Add(std::unique_ptr<T>&& a_model) {
        if (!a_model || !CanAdd()) return false;
        AddTaken(std::unique_ptr<TModel_Base>(std::move(a_model)));
        return true;
    }
    // Frees the model Find gives for the id; sets Modificato when found.
    bool Delete(const QString& a_modelId);
    // Frees the first occurrence of that very object; Modificato becomes whether it was found.
    bool Delete(const TModel_Base* a_model);
    // Takes the first occurrence of that object out without freeing it; null when it is not
    // in the list. Modificato stays as it is.
    std::unique_ptr<TModel_Base> Extract(const TModel_Base* a_model);
    // The first model whose id equals a_modelId exactly (case, braces and all), or null.
    TModel_Base* Find(const QString& a_modelId) const;

protected:
    // The entries themselves, for descendants (they may hold null entries).
    std::vector<std::unique_ptr<TModel_Base>>& List() { return FList; }
    const std::vector<std::unique_ptr<TModel_Base>>& List() const { return FList; }
    // The non-null entries as T, in list order (for typed ToArray of descendants).
    template <class T>
    QList<T*> EntriesAs() const {
        QList<T*> out;
        for (const auto& m : FList)
            if (m) out.append(static_cast<T*>(m.get()));
        return out;
    }

private:
    void AddTaken(std::unique_ptr<TModel_Base> a_model);

    QString FUID_Di_CreazioneOggetto;
    std::vector<std::unique_ptr<TModel_Base>> FList;
    bool FModificato = false;
};

class TViewRepository_Base : public TObject {
public:
    ~TViewRepository_Base() override;
    // A new list owned by the caller (null when nothing could be read).
    virtual std::unique_ptr<TModelList_Base> SelectAll() = 0;
    [[nodiscard]] virtual bool Insert(TModel_Base* a_model) = 0;
    [[nodiscard]] virtual bool Update(TModel_Base* a_model) = 0;
    [[nodiscard]] virtual bool Delete(const QString& a_modelId) = 0;
    [[nodiscard]] virtual bool SaveAll(TModelList_Base* a_list) = 0;
};

class TRowViewModelFactoryBase : public TObject {
public:
    ~TRowViewModelFactoryBase() override;
    virtual void Update(TListView_Row_ViewModel_Base* a_viewModel, TModel_Base* a_model) = 0;
    virtual std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) = 0;
    virtual std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(
        TModelList_Base* a_modelli) = 0;
};

class TAddEditViewFactory_Base : public TObject {
public:
    ~TAddEditViewFactory_Base() override;
    // The add/edit screen of one model, a child of a_owner (Qt parent ownership).
    virtual QWidget* CreateAddEditView(QWidget* a_owner) = 0;
};
