-- MA: simple moving averages of the price, one line per period.
--   MAIndex(rows, priceKey, periods)  ->  rows with "MA" .. period for each period
-- MA(n) at bar i is the mean of the prices of bars i - n + 1 .. i; the first n - 1 bars
-- have no value.
Indicator("MA", {
  inputs = 1,
  keys = function(periods) return PeriodKeys("MA", periods) end,
  compute = function(run, first, last)
    local src = run.input[1]
    for k = 1, #run.param do
      MovingAverage(src, Period(run.param[k]), run.out[run.keys[k]], WorkColumn(run, k), first, last)
    end
  end,
})

function MAIndex(rows, priceKey, periods)
  return IndexRows("MA", rows, {priceKey}, periods)
end
