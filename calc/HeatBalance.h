// The heat balance of the gearbox: the housing's cooling area, a fan on the worm shaft, the oil
// temperature, and what would make a failed balance pass.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин", the thermal design of worm
// gears: t = t0 + (1 - eta) P1 / (Kt A (1 + psi)) for a housing in still air, and with a fan on
// the worm shaft t = t0 + (1 - eta) P1 / ((0.65 (1 + psi) Kt + 0.35 Ktв) A), Ktв by the fan's
// speed; psi up to 0.3 for a housing on a metal plate or frame; fins counted with half their
// surface. Chernavsky et al. for the limit of the oil temperature.
#pragma once

#include <string>

#include "CheckedMath.h"
#include "DesignState.h"
#include "UiPort.h"

namespace tarnelo::calc {

// The cooling area of the housing, m², by the centre distance (mm): 12 aw^1.7, aw in metres;
// unrounded.
Num HousingAreaOf(double aw);

// Ktв of the blown part of the housing by the worm shaft's speed (min⁻¹); 0 below the table,
// where a fan is not counted.
double FanHeatTransferOf(double rpm);

// The oil temperature of the state's gear (P1, Efficiency, HeatTransferCoef, BaseHeatShare,
// HousingArea, AmbientTemp, FanHeatTransferCoef) for a housing with fins of `finFactor` and with
// or without a fan; a fan that does not count leaves the housing in still air. Unrounded.
Num OilTemperatureOf(const DesignState& s, bool fan, double finFactor);

// The heat balance of the verification: HousingArea, WormSpeed, FanHeatTransferCoef and OilTemp,
// stored and shown; a fan too slow to count says so.
void HeatBalance(DesignState& s, UiPort& ui);

// What would make the balance pass: the area and the Kt needed, the temperature with a fan, the
// smallest standard centre distances that pass without and with a fan (each found by running the
// sizing and the verification at it on a form that shows nothing), the heat for a cooling coil.
HeatRemedies FindHeatRemedies(const DesignState& s, const UiPort& ui);

// The remedies in words, one sentence each, "\n" between them; empty when the balance holds.
std::string HeatRemedyText(const DesignState& s);

}  // namespace tarnelo::calc
