#pragma once
// Fields that most objects of a kind leave at their defaults, held apart in one block: a single
// pointer while nothing in it is set, the block made on the first write of a value that is not
// the default. Reading an absent block reads the defaults. Copies copy the block.
//
// Reads never make the block, so several threads may read one object at once; a write is the
// object's owner's, as for any other field.

#include <memory>
#include <utility>

template <typename T>
class TBloccoFacoltativo {
public:
    TBloccoFacoltativo() = default;
    TBloccoFacoltativo(const TBloccoFacoltativo& a_other) : F(a_other.F ? std::make_unique<T>(*a_other.F) : nullptr) {}
    TBloccoFacoltativo& operator=(const TBloccoFacoltativo& a_other) {
        if (this != &a_other) F = a_other.F ? std::make_unique<T>(*a_other.F) : nullptr;
        return *this;
    }
    TBloccoFacoltativo(TBloccoFacoltativo&&) noexcept = default;
    TBloccoFacoltativo& operator=(TBloccoFacoltativo&&) noexcept = default;

    const T& Leggi() const {
        static const T vuoto{};
        return F ? *F : vuoto;
    }
    // The block, made when absent.
    T& Scrivi() {
        if (!F) F = std::make_unique<T>();
        return *F;
    }
    // One field set; a default value written while there is no block makes none.
    template <typename M, typename V>
    void Imposta(M T::*a_campo, V&& a_valore) {
        if (!F && a_valore == M{}) return;
        Scrivi().*a_campo = std::forward<V>(a_valore);
    }
    bool Esiste() const { return F != nullptr; }

private:
    std::unique_ptr<T> F;
};
