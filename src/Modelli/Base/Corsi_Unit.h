#pragma once
// Courses held at the establishment: the spaces where they take place, the courses, their
// dated sessions and the people enrolled. All stored times are UTC; 0 means "not set". Keys are
// braced upper-case GUID texts compared exactly. Not thread-safe: a list read on a worker task is
// handed over whole.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

// Ordinals are stored and transferred: never reorder. A value read from a file may lie outside.
enum class TCourseStateEnum : int32_t {
    cs_InPreparazione = 0,
    cs_VisibileAlPubblico = 1,
    cs_Annullato = 2,
    cs_Terminato = 3,
};
enum class TCourse_Space_Kind : int32_t { csk_NotSpecified = 0, csk_Room = 1, csk_Open = 2 };
enum class TCourse_Space_OrderBy : int32_t { csob_None = 0, csob_SpaceName = 1 };

class TCourse_Space {
public:
    QString SpaceId;
    bool Deleted = false;  // not part of the JSON form
    QString Name;
    TCourse_Space_Kind Kind = TCourse_Space_Kind::csk_NotSpecified;
    int32_t IconId = 0;

    void Clear();
    std::unique_ptr<TCourse_Space> DeepClone() const;
    // A null source clears.
    void DeepCopy(const TCourse_Space* ASource);
    void SetNewSpaceId_IfIsNull();
};

class TCorso_Sessione {
public:
    QString SessionId;
    QString CourseId;
    QString SpaceId;
    TDateTime StartDateTimeUTC = 0;
    TDateTime EndDateTimeUTC = 0;
    TDateTime CanceledDateTimeUTC = 0;
    QString SessionName;
    QString SessionDescription;

    void Clear();
    std::unique_ptr<TCorso_Sessione> DeepClone() const;
    void DeepCopy(const TCorso_Sessione* ASource);
    void SetNewPrimaryKey_ifRequired();
    void SetNewSessionId();
    bool IsCancelled() const { return CanceledDateTimeUTC > 0; }
    bool IsSessionEnded() const;
    // Keeps the first cancel time.
    void CancelSession();
};

class TCorso_Partecipante {
public:
    QString CourseParticipantID;
    QString CourseId;
    TDateTime IscrittoInDataUTC = 0;
    TDateTime RimossoInDataUTC = 0;
    int32_t StatoPagamento = 0;  // stored and transferred, never interpreted
    Currency TotaleAcquisti;
    Currency TotalePagamenti;
    QString BookingId;
    QString BookingCode;
    QString CustomerId;
    QString Participant_GroupId;
    QString ParticipantName;
    QString ParticipantTel;
    QString ParticipantEmail;
    QString Text1, Text2, Text3;

    void Clear();
    std::unique_ptr<TCorso_Partecipante> DeepClone() const;
    void DeepCopy(const TCorso_Partecipante* ASource);
    void SetNewPrimaryKey_ifRequired();
    void SetNewPrimaryKey();
    bool IsStillAttending() const { return RimossoInDataUTC == 0; }
    void CancelParticipation();
};

// One owning list of items in insertion order; null items are never added.
template <class T>
class TCorsi_OwningList {
public:
    TCorsi_OwningList() = default;
    TCorsi_OwningList(const TCorsi_OwningList&) = delete;
    TCorsi_OwningList& operator=(const TCorsi_OwningList&) = delete;

    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    void Add(std::unique_ptr<T> AItem) {
        if (AItem) FItems.push_back(std::move(AItem));
    }
    T* Items(int a_index) const { return FItems[size_t(a_index)].get(); }
    // The items in list order; they stay owned by the list.
    QList<T*> Items() const {
        QList<T*> r;
        r.reserve(int(FItems.size()));
        for (const auto& i : FItems) r.append(i.get());
        return r;
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    // Copies of the source's items in order; a null source empties.
    void CopyItemsFrom(const TCorsi_OwningList* ASource) {
        if (ASource == this) return;
        FItems.clear();
        if (!ASource) return;
        for (const auto& i : ASource->FItems)
            if (i) FItems.push_back(i->DeepClone());
    }
    template <class Pred>
    T* FindIf(Pred p) const {
        for (const auto& i : FItems)
            if (p(*i)) return i.get();
        return nullptr;
    }
    template <class Pred>
    bool RemoveIf(Pred p) {
        for (auto it = FItems.begin(); it != FItems.end(); ++it)
            if (p(**it)) {
                FItems.erase(it);
                return true;
            }
        return false;
    }
    std::vector<std::unique_ptr<T>> FItems;
};

class TCourse_Space_List : public TCorsi_OwningList<TCourse_Space> {
public:
    std::unique_ptr<TCourse_Space_List> DeepClone() const;
    void DeepCopy(const TCourse_Space_List* ASource) { CopyItemsFrom(ASource); }
    TCourse_Space* Find_bySpaceId(const QString& ASpaceId) const;
    void Delete(const QString& ASpaceId);
    QList<TCourse_Space*> ToArray(TCourse_Space_OrderBy AOrderBy) const;
};

class TCorso_Sessione_List : public TCorsi_OwningList<TCorso_Sessione> {
public:
    std::unique_ptr<TCorso_Sessione_List> DeepClone() const;
    void DeepCopy(const TCorso_Sessione_List* ASource) { CopyItemsFrom(ASource); }
    TCorso_Sessione* Find_bySessionId(const QString& ASessionId) const;
    void Delete(const QString& ASessionId);
    bool SessionIdExists(const QString& ASessionId) const;
    int Count_NotCancelled() const;
    // By start, then end.
    QList<TCorso_Sessione*> ToArray() const;
    // The first session in sort order not cancelled and not starting before now; null if none.
    TCorso_Sessione* Find_Next() const;
};

class TCorso_Partecipante_List : public TCorsi_OwningList<TCorso_Partecipante> {
public:
    std::unique_ptr<TCorso_Partecipante_List> DeepClone() const;
    void DeepCopy(const TCorso_Partecipante_List* ASource) { CopyItemsFrom(ASource); }
    TCorso_Partecipante* Find(const QString& AParticipantId) const;
    [[nodiscard]] bool Delete(const QString& AParticipantId);
    bool IdExists(const QString& AParticipantId) const;
    int Count_IsStillAttending() const;
    // By name, then enrolment time.
    QList<TCorso_Partecipante*> ToArray() const;
};

class TCorso {
public:
    TCorso();
    ~TCorso();
    TCorso(const TCorso&) = delete;
    TCorso& operator=(const TCorso&) = delete;

    TCorso_Sessione_List* Sessions() const { return FSessions.get(); }
    TCorso_Partecipante_List* Partecipants() const { return FPartecipants.get(); }

    QString CourseId;
    TCourseStateEnum CourseState = TCourseStateEnum::cs_InPreparazione;
    bool IscrizioniAperte = false;
    int32_t PartecipantiMin = 0;
    int32_t PartecipantiMax = 0;
    QString SpaceId;
    TDateTime StartDateTimeUTC = 0;
    TDateTime EndDateTimeUTC = 0;
    int32_t IconId = 0;
    Currency Prezzo;
    QString CourseName;
    QString Description;
    QString Text1, Text2, Text3;

    void Clear();
    std::unique_ptr<TCorso> DeepClone() const;
    void DeepCopy(const TCorso* ASource);
    void SetNewPrimaryKey_ifRequired();
    void SetNewPrimaryKey();
    // Cancelled or ended: true; prepared or published: whether its end has passed. A state the
    // system does not know answers false, so one odd course never stops a whole list.
    bool ItsCanceledOrOver() const;

private:
    std::unique_ptr<TCorso_Sessione_List> FSessions;
    std::unique_ptr<TCorso_Partecipante_List> FPartecipants;
};

class TCorso_List : public TCorsi_OwningList<TCorso> {
public:
    std::unique_ptr<TCorso_List> DeepClone() const;
    void DeepCopy(const TCorso_List* ASource) { CopyItemsFrom(ASource); }
    TCorso* Find_byCourseId(const QString& ACourseId) const;
    void Delete(const QString& ACourseId);
    TCorso* Find_bySessionId(const QString& ASessionId) const;
    TCorso* Find_byParticipantId(const QString& AParticipantId) const;
    // Another course (not the one keyed AIgnoreCourseId) with the same name, case aside.
    bool NameExists(const QString& ACourseName, const QString& AIgnoreCourseId) const;
    // By start, name, state number, end.
    QList<TCorso*> ToArray() const;
};
