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
    local kk, dd, jj = run.out.k, run.out.d, run.out.j
    for i = first, last do
      if i >= n then
        local hh, ll = Highest(high, i, n), Lowest(low, i, n)
        local rsv = 50
        if hh > ll then rsv = (close[i] - ll) / (hh - ll) * 100 end
        local kPrev, dPrev = 50, 50
        if i > n then kPrev, dPrev = kk[i - 1], dd[i - 1] end
        local k = (rsv + (m1 - 1) * kPrev) / m1
        local d = (k + (m2 - 1) * dPrev) / m2
        kk[i], dd[i], jj[i] = k, d, 3 * k - 2 * d
      else
        kk[i], dd[i], jj[i] = NONE, NONE, NONE
      end
    end
  end,
})

function KDJIndex(rows, lowKey, highKey, closeKey, param)
  return IndexRows("KDJ", rows, {lowKey, highKey, closeKey}, param)
end
