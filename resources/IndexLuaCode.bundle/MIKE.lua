-- MIKE: support and resistance levels around the typical price.
--   MIKEIndex(rows, highKey, lowKey, closeKey, n)  ->  rows with "wr", "mr", "sr", "ws", "ms", "ss"
-- With TYP = (high + low + close) / 3 and HH, LL the highest high and lowest low of the
-- last n bars: weak resistance wr = 2 * TYP - LL, middle resistance mr = TYP + HH - LL,
-- strong resistance sr = 2 * HH - LL; weak support ws = 2 * TYP - HH, middle support
-- ms = TYP - (HH - LL), strong support ss = 2 * LL - HH. The first n - 1 bars have no value.
Indicator("MIKE", {
  inputs = 3,
  keys = function() return {"wr", "mr", "sr", "ws", "ms", "ss"} end,
  compute = function(run, first, last)
    local high, low, close = run.input[1], run.input[2], run.input[3]
    local n = Period(run.param)
    local out = run.out
    local hh, ll, typ = WorkColumn(run, "hh"), WorkColumn(run, "ll"), WorkColumn(run, "typ")
    local range, step = WorkColumn(run, "range"), WorkColumn(run, "step")
    Highest(high, n, hh, first, last)
    Lowest(low, n, ll, first, last)
    -- TYP = (high + low + close) / 3, added in that order.
    Combine(typ, first, last, 1.0, high, 1.0, low)
    Combine(typ, first, last, 1.0, typ, 1.0, close, 3.0)
    Combine(range, first, last, 1.0, hh, -1.0, ll)           -- HH - LL
    Combine(step, first, last, 1.0, typ, -1.0, ll)           -- TYP - LL
    Combine(out.wr, first, last, 1.0, typ, 1.0, step)
    Combine(out.mr, first, last, 1.0, typ, 1.0, range)
    Combine(out.sr, first, last, 2.0, hh, -1.0, ll)
    Combine(step, first, last, 1.0, hh, -1.0, typ)           -- HH - TYP
    Combine(out.ws, first, last, 1.0, typ, -1.0, step)
    Combine(out.ms, first, last, 1.0, typ, -1.0, range)
    Combine(out.ss, first, last, 2.0, ll, -1.0, hh)
  end,
})

function MIKEIndex(rows, highKey, lowKey, closeKey, n)
  return IndexRows("MIKE", rows, {highKey, lowKey, closeKey}, n)
end
