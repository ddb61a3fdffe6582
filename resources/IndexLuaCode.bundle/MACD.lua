-- MACD: the difference of a short and a long exponential average of the price and its
-- signal line.
--   MACDIndex(rows, priceKey, {SHORT = s, LONG = l, M = m})  ->  rows with "DIFF", "DEA", "STICK"
-- DIFF = EMA(price, s) - EMA(price, l); DEA = EMA(DIFF, m); STICK = 2 * (DIFF - DEA), the
-- histogram. The averages start at the first bar (see EMA), so every bar has a value.
Indicator("MACD", {
  inputs = 1,
  keys = function() return {"DIFF", "DEA", "STICK"} end,
  compute = function(run, first, last)
    local src, param = run.input[1], run.param
    local shortAverage, longAverage = WorkColumn(run, "short"), WorkColumn(run, "long")
    local diff, dea = run.out.DIFF, run.out.DEA
    ExpAverage(src, Period(param.SHORT), shortAverage, first, last)
    ExpAverage(src, Period(param.LONG), longAverage, first, last)
    Combine(diff, first, last, 1.0, shortAverage, -1.0, longAverage)
    ExpAverage(diff, Period(param.M), dea, first, last)
    -- 2 * DIFF - 2 * DEA is 2 * (DIFF - DEA) to the last bit: doubling is exact.
    Combine(run.out.STICK, first, last, 2.0, diff, -2.0, dea)
  end,
})

function MACDIndex(rows, priceKey, param)
  return IndexRows("MACD", rows, {priceKey}, param)
end
