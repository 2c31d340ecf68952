// Dealing pieces out to places at random. Element i of a deal is the place of piece i.
#pragma once

#include <functional>
#include <vector>

class Random;

/// Any order of 0..count-1. With fewer pieces than places, the last elements are the places left free.
std::vector<int> Deal(int count, Random& random);
/// Deals again until `accepts`, as for a board that must be solvable. It gives up, with the last deal, when none of
/// very many will do.
std::vector<int> Deal(int count, Random& random, const std::function<bool(const std::vector<int>&)>& accepts);
/// Never leaves every piece on its own place.
std::vector<int> DealUnsolved(int count, Random& random);
