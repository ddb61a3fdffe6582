-- MA: simple moving averages of the price, one line per period.
--   MAIndex(rows, priceKey, periods)  ->  rows with "MA" .. period for each period
-- MA(n) at bar i is the mean of the prices of bars i - n + 1 .. i; the first n - 1 bars
-- have no value.
Indicator("MA", MovingAverageLines("MA"))

function MAIndex(rows, priceKey, periods)
  return IndexRows("MA", rows, {priceKey}, periods)
end
