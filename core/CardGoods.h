/*
 * Carries the card id, amount, quality and price that BusinessData::Refresh sets for each entry of
 * a shop's goods.
 */
#pragma once
// One offer of a shop.
#include "platform/storage/Json.h"

class CardGoods {
 public:
  int cid = 0;
  int amount = 0;
  int quality = 0;
  int price = 0;

  CardGoods() = default;
  CardGoods(int id, int num, int qua, int _price) : cid(id), amount(num), quality(qua), price(_price) {}

  bool operator==(const CardGoods&) const = default;

  WF_JSON_RECORD(CardGoods, cid, amount, quality, price)
};
