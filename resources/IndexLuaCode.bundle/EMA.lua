-- EMA: exponential moving averages of the price, one line per period.
--   EMAIndex(rows, priceKey, periods)  ->  rows with "EMA" .. period for each period
-- EMA(n) starts at the first price and then follows EMA = (2 * price + (n - 1) * EMA') / (n + 1),
-- EMA' being the value of the bar before; every bar has a value.
Indicator("EMA", {
  inputs = 1,
  keys = function(periods) return PeriodKeys("EMA", periods) end,
  compute = function(run, first, last)
    local src = run.input[1]
    for k = 1, #run.param do
      ExpAverage(src, Period(run.param[k]), run.out[run.keys[k]], first, last)
    end
  end,
})

function EMAIndex(rows, priceKey, periods)
  return IndexRows("EMA", rows, {priceKey}, periods)
end
