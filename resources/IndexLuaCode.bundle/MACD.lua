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
    local short, long = WorkColumn(run, "short"), WorkColumn(run, "long")
    ExpAverage(src, Period(param.SHORT), short, first, last)
    ExpAverage(src, Period(param.LONG), long, first, last)
    local diff, dea, stick = run.out.DIFF, run.out.DEA, run.out.STICK
    for i = first, last do diff[i] = short[i] - long[i] end
    ExpAverage(diff, Period(param.M), dea, first, last)
    for i = first, last do stick[i] = 2 * (diff[i] - dea[i]) end
  end,
})

function MACDIndex(rows, priceKey, param)
  return IndexRows("MACD", rows, {priceKey}, param)
end
