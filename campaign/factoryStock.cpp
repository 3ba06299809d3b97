/*
 * Tests whether a factory can supply a rebuild, and finds its first product that matches a model
 * and still has stock.
 */
#include "campaign/factoryStock.h"

#include "world/textLines.h"

bool factoryServes(const factory& site, const std::string& side) {
  return site.intactFraction() > 0 && site.side == side;
}

int stockedProductFor(const factory& site, const std::string& model) {
  // The bound is inclusive; the first match with stock wins.
  for (int p = 0; p <= site.lastProduct(); ++p) {
    if (lineContains(site.products[p], model) && site.productStock[p] > 0) return p;
  }
  return -1;
}
