// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "identity/program_identity.h"

namespace cordalia {

// One member of the Label1 caption array.
struct Label1Caption {
    int index;
    std::string_view caption;  // empty for Label1(6): each layout gives it
    bool isRowHead;            // "X Punto =" and "Y Punto =" take the layout's size
};

// Every member that exists, by index; 21, 23 and 24 were never made.
inline constexpr std::array<Label1Caption, 28> kLabel1Captions = {{
    {0, "X Punto =", true},
    {1, "X +", false},
    {2, "Y Punto =", true},
    {3, "X +", false},
    {4, "Y +", false},
    {5, "Y +", false},
    {6, "", false},
    {7, "X^2 +", false},
    {8, "X Y +", false},
    {9, "X Y +", false},
    {10, "Limite de Integracion", false},
    {11, "Paso de Integracion", false},
    {12, "X del Centro", false},
    {13, "Escala", false},
    {14, "Y del Centro", false},
    {15, "CAMPO VECTOR", false},
    {16, "Y^2 +", false},
    {17, " +", false},
    {18, "X^3 +", false},
    {19, " +", false},
    {20, "Y^2 +", false},
    {22, "Y X^2 +", false},
    {25, "Y^3 +", false},
    {26, "X Y^2 +", false},
    {27, "X^3 +", false},
    {28, "Y^3 +", false},
    {29, "Y X^2 +", false},
    {30, "X Y^2 +", false},
}};

inline constexpr std::string_view kClearCaption = "Borrar Todo";
inline constexpr std::string_view kCreditCaption = "Hecho por un aficionado, sin garantía alguna.";

}  // namespace cordalia
