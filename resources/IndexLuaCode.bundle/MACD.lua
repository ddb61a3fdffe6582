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
    local diff, dea, stick = run.out.DIFF, run.out.DEA, run.out.STICK
    -- Each average a of period n moves as a = (2 * x + (n - 1) * a') / (n + 1).
    local s, l, m = Period(param.SHORT), Period(param.LONG), Period(param.M)
    local s1, s2, l1, l2, m1, m2 = s - 1.0, s + 1.0, l - 1.0, l + 1.0, m - 1.0, m + 1.0
    local short, long, signal
    local i = first
    if i == 1 then
      local x = src[1]
      short, long = x, x
      signal = short - long
      shortAverage[1], longAverage[1] = short, long
      diff[1], dea[1], stick[1] = signal, signal, 2 * (signal - signal)
      i = 2
    else
      short, long, signal = shortAverage[i - 1], longAverage[i - 1], dea[i - 1]
    end
    for j = i, last do
      local x = src[j]
      short = (2.0 * x + s1 * short) / s2
      long = (2.0 * x + l1 * long) / l2
      local d = short - long
      signal = (2.0 * d + m1 * signal) / m2
      shortAverage[j] = short
      longAverage[j] = long
      diff[j] = d
      dea[j] = signal
      stick[j] = 2.0 * (d - signal)
    end
  end,
})

function MACDIndex(rows, priceKey, param)
  return IndexRows("MACD", rows, {priceKey}, param)
end
