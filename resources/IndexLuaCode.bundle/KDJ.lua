-- KDJ: the stochastic oscillator with its J line.
--   KDJIndex(rows, lowKey, highKey, closeKey, {n = n, m1 = m1, m2 = m2})  ->  rows with "k", "d", "j"
-- RSV = 100 * (close - LL) / (HH - LL) with HH and LL the highest high and lowest low of
-- the last n bars (50 when they are equal); K = (RSV + (m1 - 1) * K') / m1,
-- D = (K + (m2 - 1) * D') / m2, with K' and D' the values of the bar before, both 50
-- before the first value; J = 3 * K - 2 * D. The first n - 1 bars have no value.
Indicator("KDJ", {
  inputs = 3,
  keys = function() return {"k", "d", "j"} end,
  compute = function(run, first, last)
    local low, high, close = run.input[1], run.input[2], run.input[3]
    local n, m1, m2 = Period(run.param.n), Period(run.param.m1), Period(run.param.m2)
    local kk, dd = run.out.k, run.out.d
    local hh, ll, rsv = WorkColumn(run, "hh"), WorkColumn(run, "ll"), WorkColumn(run, "rsv")
    Highest(high, n, hh, first, last)
    Lowest(low, n, ll, first, last)
    Stochastic(close, ll, hh, rsv, first, last)
    Smooth(rsv, m1, kk, first, last, n, 50.0)
    Smooth(kk, m2, dd, first, last, n, 50.0)
    Combine(run.out.j, first, last, 3.0, kk, -2.0, dd)
  end,
})

function KDJIndex(rows, lowKey, highKey, closeKey, param)
  return IndexRows("KDJ", rows, {lowKey, highKey, closeKey}, param)
end
