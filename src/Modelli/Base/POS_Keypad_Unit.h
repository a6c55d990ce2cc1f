#pragma once
// What a point-of-sale keypad is opened for. Ordinals are part of the screens' contract: never
// reorder.

#include <cstdint>

enum class TView_ModalKeyboard_Kind_Enum : uint8_t {
    vmkk_PriceToOrder = 0,
    vmkk_AmountToOrder = 1,
    vmkk_ChangePrice = 2,
    vmkk_AddQuantity = 3,
    vmkk_RemoveQuantity = 4,
    vmkk_TotalePagato_Anticipo = 5,
    vmkk_Residuo_ACredito = 6,
    vmkk_NumeroDiPersone = 7,
    vmkk_Discount = 8,
    vmkk_DiscountedPrice = 9,
};
