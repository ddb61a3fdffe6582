-- Shared part of the indicator scripts. Each indicator script is joined after this text
-- and the two run as one chunk.
--
-- An indicator registers itself with Indicator(name, definition):
--   definition.keys(param)                 the result keys, in order
--   definition.inputs                      how many price columns it reads
--   definition.compute(run, first, last)   fills run.out[key][i] for the bars first..last
--
-- A run is one indicator with its parameters over one bar series. Its columns are number
-- columns indexed by bar (1 = oldest; see the primitives below): run.input[j] holds the
-- j-th price of every bar, in the order of the key arguments; run.out[key] holds the
-- results; run.work holds whatever running state the formula keeps per bar. compute
-- reads, for bar i, the inputs of bars up to i and the out and work values of bars before
-- i only. A run can therefore be computed again from any bar on, with the same results as
-- a run over the whole series, without touching the bars before it: that is how the app
-- follows a live last bar.
--
-- The formulas are written as steps over whole columns, each a primitive of the app that
-- runs over the bars first..last at once:
--   RunningTotals(src, totals, first, last)          totals[i] = src[1] + ... + src[i], totals[0] = 0
--   MovingAverage(totals, p, dst, first, last)       (totals[i] - totals[i - p]) / p from bar p on
--   ExpAverage(src, n, dst, first, last)             dst[1] = src[1], then (2 src[i] + (n - 1) dst[i - 1]) / (n + 1)
--   Smooth(src, n, dst, first, last, start[, seed])  from bar start on (dst[i - 1] (n - 1) + src[i]) / n,
--                                                    dst[start] from the seed, else the mean of the n
--                                                    bars ending there
--   Highest(src, p, dst, first, last)                the highest (lowest) of the p bars ending at each
--   Lowest(src, p, dst, first, last)                 bar, from bar p on
--   Deviation(src, n, dst, first, last)              the standard deviation of the n bars ending at each
--                                                    bar (divided by n), from bar n on
--   Combine(dst, first, last, a, x, b, y[, d])       (a x[i] + b y[i]) / d
--   Mean(dst, first, last, {columns})                the mean of the columns at each bar
--   Changes(src, up, down, first, last)              the rise and the fall of each bar against the one before
--   Stochastic(x, low, high, dst, first, last)       100 (x - low) / (high - low), 50 for an empty range
--   Ratio(x, y, a, default, dst, first, last)        a x / (x + y), the default when x + y is 0
--   TrueRange(high, low, close, dst, first, last)    the largest of high - low and the distances of high
--                                                    and low from the close before
--   Values(col, t, from, to), Store(t, col, from, to)  bars from..to into a plain table and back
-- Bars before a period is full have no value (NONE), and no value in gives no value out.
-- A loop of its own over the bars (one bar's result depending on the one before in a way
-- no primitive covers) copies its columns into plain tables with Values first, since a
-- column read bar by bar from a script costs a call each time.
--
-- The global function of each indicator (MAIndex, EMAIndex, ...) is the row form: it takes
-- the input rows (one table per bar with the prices as text), the key arguments and the
-- parameters, and returns one table per bar with a number under every result key.

-- A bar without a value under a key carries this number.
NONE = 1.1754943508222875e-38

local floor, tonumber, format = math.floor, tonumber, string.format

-- A number column with room for n bars.
local NewColumn = IndexColumn

local definitions = {}

function Indicator(name, definition)
  definitions[name] = definition
end

-- A period as the formulas use it: a whole number of at least one bar.
function Period(value)
  local p = floor(tonumber(value or 1) or 1)
  if p < 1 then p = 1 end
  return p
end

-- The result key of a period: the prefix followed by the period in decimal ("MA5").
function KeyFor(prefix, period)
  return format("%s%d", prefix, floor(period))
end

-- The keys of indicators that draw one line per period.
function PeriodKeys(prefix, periods)
  local keys = {}
  for k = 1, #periods do keys[k] = KeyFor(prefix, periods[k]) end
  return keys
end

-- A work column of the run, made on first use with room for the run's bars.
function WorkColumn(run, name)
  local column = run.work[name]
  if not column then
    column = NewColumn(run.size)
    run.work[name] = column
  end
  return column
end

-- A plain table of the run for a loop of the script's own, made on first use.
function WorkTable(run, name)
  local t = run.work[name]
  if not t then
    t = {}
    run.work[name] = t
  end
  return t
end

-- A run over size bars (the columns get room for them; more bars later still fit).
function IndexNewRun(name, param, size)
  local definition = definitions[name]
  if not definition then error("no indicator named " .. tostring(name)) end
  size = size or 0
  local run = {definition = definition, param = param, keys = definition.keys(param), size = size,
               input = {}, out = {}, work = {}}
  for j = 1, definition.inputs do run.input[j] = NewColumn(size) end
  for k = 1, #run.keys do run.out[run.keys[k]] = NewColumn(size) end
  return run
end

function IndexCompute(run, first, last)
  if first <= last then run.definition.compute(run, first, last) end
end

-- The row form shared by every indicator's global function. A bar without a number
-- under one of the keys fails the call.
function IndexRows(name, rows, fields, param)
  local count = #rows
  local run = IndexNewRun(name, param, count)
  for j = 1, #fields do
    local values, field = {}, fields[j]
    for i = 1, count do
      local v = tonumber(rows[i][field])
      if v == nil then error(format("bar %d has no number under %s", i, tostring(field))) end
      values[i] = v
    end
    if count > 0 then Store(values, run.input[j], 1, count) end
  end
  IndexCompute(run, 1, count)
  local keys, out, result = run.keys, run.out, {}
  local columns = {}
  for k = 1, #keys do
    local values = {}
    if count > 0 then Values(out[keys[k]], values, 1, count) end
    columns[k] = values
  end
  for i = 1, count do
    local row = {}
    for k = 1, #keys do row[keys[k]] = columns[k][i] end
    result[i] = row
  end
  return result
end

-- The definition of an indicator with one line per period: the simple moving average of
-- its one input over the period, under the prefix followed by the period ("MA5").
function MovingAverageLines(prefix)
  return {
    inputs = 1,
    keys = function(periods) return PeriodKeys(prefix, periods) end,
    compute = function(run, first, last)
      local totals, out, keys, periods = WorkColumn(run, "totals"), run.out, run.keys, run.param
      RunningTotals(run.input[1], totals, first, last)
      for k = 1, #periods do
        MovingAverage(totals, Period(periods[k]), out[keys[k]], first, last)
      end
    end,
  }
end
